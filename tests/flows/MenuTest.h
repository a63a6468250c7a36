#pragma once

#include "core/state/GameData.h"
#include "tests/flows/FlowTest.h"
#include "ui/dialogs/UILoader.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {

/// The game on its home screen, for a player who has done the tutorial.
class MenuTest : public FlowTest {
protected:
    MenuTest() { ArriveAtHome(); }

    /// Saves the profile as the test has changed it, and launches again.
    void RelaunchTo(std::string_view scene) {
        SaveProfile();
        driver.Relaunch();
        AwaitScene(scene);
    }

    static GameData& Data() { return GameData::SingleInstance(); }
    static std::vector<std::string> Dialogs() { return UILoader::Instance().DialogNames(); }
};

}  // namespace tumbra
