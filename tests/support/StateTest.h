/*
 * Records analytics calls as text and launches an engine that has the recorder as its analytics.
 * `Relaunch` provides the ordinary services first and then lends the spy under both interfaces.
 * The spy belongs to the test, so its lines build up over several launches. The accessors ask for
 * the instance at each call instead of keeping it across a relaunch.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/files/IOManager.h"
#include "core/state/GameData.h"
#include "platform/Analytics.h"
#include "tests/support/SandboxTest.h"

namespace tumbra {

/// Keeps what the two analytics services are sent, a line for each event.
struct AnalyticsSpy final : platform::Analytics, platform::Metrics {
    void CustomEvent(std::string_view name, const platform::EventParams& params) override {
        events.push_back(fmt::format("{} {}", name, platform::ToJson(params)));
    }
    void ResourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                       std::string_view itemId) override {
        // A `Source` of 5 `Coin` with type `shop` and id `pack` becomes `+5 Coin shop/pack`.
        events.push_back(fmt::format("{}{} {} {}/{}", flow == Flow::Source ? '+' : '-', amount, currency,
                                     itemType, itemId));
    }
    void ErrorEvent(Severity, std::string_view text) override { errors.emplace_back(text); }
    void Transaction(const std::string&, double, const std::string&, const std::string&) override {}
    void Start() override {}
    void BusinessEvent(const Business&) override {}

    std::vector<std::string> events;
    std::vector<std::string> errors;
};

/// The game's state and services without any scene. Nothing is read until the test asks for it.
class StateTest : public SandboxTest {
public:
    StateTest(const StateTest&) = delete;
    StateTest& operator=(const StateTest&) = delete;
    // The spy is destroyed before the base class's `engine`, so the engine that borrows it has to
    // end here.
    ~StateTest() override { engine.reset(); }

protected:
    // Replaces the run that the base constructors started without the spy.
    StateTest() { Relaunch(); }

    void Relaunch() {
        SandboxTest::Relaunch();
        engine->Instances().Lend<platform::Analytics>(analytics);
        engine->Instances().Lend<platform::Metrics>(analytics);
    }

    static GameData& Data() { return GameData::SingleInstance(); }
    static IOManager& Io() { return IOManager::SingleInstance(); }
    static Booster& BoosterOf(BoosterName name) { return Data().CurrentGameBoosters.Get(name); }

    AnalyticsSpy analytics;
};

}  // namespace tumbra
