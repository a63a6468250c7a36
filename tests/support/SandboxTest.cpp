/*
 * Reads the sandbox's journals, one JSON object to a line, and provides the game's services to
 * each engine that is started.
 */
#include "tests/support/SandboxTest.h"

#include <nlohmann/json.hpp>

#include "app/Services.h"
#include "engine/base/Strings.h"

namespace tumbra {

std::vector<std::string> JournalLines(std::string_view journal) {
    const std::string text = Service<platform::Sandbox>().Load(std::string(journal) + ".jsonl");
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Copies the views, which point into the local `text`.
    return {lines.begin(), lines.end()};
}

std::vector<std::string> JournalEvents(std::string_view journal) {
    std::vector<std::string> events;
    for (const std::string& line : JournalLines(journal)) {
        events.push_back(nlohmann::json::parse(line).at("event"));
    }
    return events;
}

SandboxTest::SandboxTest() {
    // The base constructor has already started an engine, but with `EngineTest::Relaunch`, which
    // provides no services.
    ProvideServices(engine->Instances());
}

void SandboxTest::Relaunch() {
    EngineTest::Relaunch();
    ProvideServices(engine->Instances());
}

}  // namespace tumbra
