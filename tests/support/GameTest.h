#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "tests/support/HostTest.h"
#include "tools/drive/Driver.h"

namespace tumbra {

/// The whole game on an empty data folder, played through `driver`.
class GameTest : public HostTest {
protected:
    /// `Later` lets the test prepare `host` and then call `driver.Relaunch()`.
    enum class Launch { AtOnce, Later };

    explicit GameTest(Launch launch = Launch::AtOnce) {
        if (launch == Launch::AtOnce) driver.Relaunch();
    }

    /// Runs a line of the driver's command language and returns its answer. A refusal fails the test.
    std::string Do(std::string_view command);
    /// Runs frames until the condition holds, and returns false if it does not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The words of the visible texts, and the names of the buttons that a tap would click.
    static std::vector<std::string> Texts();
    static std::vector<std::string> Buttons();

    Driver driver{host};
};

}  // namespace tumbra
