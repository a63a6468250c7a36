/*
 * Runs frames on the headless host and replaces the engine for a relaunch.
 */
#include "tests/support/EngineTest.h"

namespace tumbra {

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        host.Step(*engine);
    }
}

Object& EngineTest::Make(std::string xml, const Placement& placement) {
    // The running number gives each inline template a path of its own.
    const std::string path = "Inline/" + std::to_string(++inlineTemplates_);
    AddResource(path + ".xml", std::move(xml));
    return Instantiate(Template::Load(path), placement);
}

void EngineTest::Relaunch() {
    // The old run ends with the faults still set, and the new one starts without them.
    engine.reset();
    host.faults.Clear();
    engine.emplace(host.ForNewRun());
}

void EngineTest::SetScreenSize(int width, int height) {
    host.SetScreenSize(width, height);
    engine->SetScreenSize(host.ScreenSize());
}

}  // namespace tumbra
