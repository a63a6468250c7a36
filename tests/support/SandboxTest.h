#pragma once

#include <string>
#include <vector>

#include "platform/sandbox/Sandbox.h"
#include "tests/support/EngineTest.h"

namespace tumbra {

/// The lines of one of the sandbox's journals, and just their event names.
std::vector<std::string> JournalLines(std::string_view journal);
std::vector<std::string> JournalEvents(std::string_view journal);

/// A running engine with the game's services, but no scene.
class SandboxTest : public EngineTest {
protected:
    SandboxTest();
    void Relaunch();

    static platform::Sandbox& Sandbox() { return Service<platform::Sandbox>(); }
};

}  // namespace tumbra
