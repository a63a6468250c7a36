#pragma once

#include <optional>

#include "engine/data/Template.h"
#include "engine/scene/Object.h"
#include "tests/support/HostTest.h"

namespace tumbra {

/// A running engine with no scene and none of the game's services. Frames last 1/60 s.
class EngineTest : public HostTest {
protected:
    EngineTest() { Relaunch(); }

    void Step(int frames = 1);
    void Wait(double seconds) { Step(HeadlessHost::FramesIn(seconds)); }

    /// Instantiates an inline template: "<Object>...</Object>".
    Object& Make(std::string xml, const Placement& placement = {});
    /// Drops the run without warning, ends all file faults and starts another run on the same data folder.
    void Relaunch();

    void SetScreenSize(int width, int height);
    platform::Bitmap Shot() { return host.Shot(*engine); }
    void SaveShot(const std::string& pngFile) { host.SaveShot(*engine, pngFile); }

    std::optional<Engine> engine;

private:
    int inlineTemplates_ = 0;
};

}  // namespace tumbra
