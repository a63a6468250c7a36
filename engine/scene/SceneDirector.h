#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace tumbra {

/// Carries out what `Scene` is asked for, at the end of a frame. Internal to the engine.
class SceneDirector {
public:
    void Step();
    /// Destroys every object, the kept ones too.
    void UnloadAll();

private:
    friend class Scene;

    void Change(const std::string& scene);

    std::string active_;
    int changes_ = 0;
    std::shared_ptr<SceneLoad> pending_;
    bool unloading_ = false;
};

}  // namespace tumbra
