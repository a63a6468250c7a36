#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace tumbra {

/// One run of Tumbra: the engine with the game's services, started in its first scene. Destroying it and
/// making another on the same host is a relaunch.
class Application : public Engine {
public:
    static constexpr std::string_view kFirstScene = "LevelLoader";

    /// The scene is loaded by the first step.
    explicit Application(const Host& host, std::string_view scene = kFirstScene);
};

}  // namespace tumbra
