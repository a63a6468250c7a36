#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/ComponentType.h"

namespace tumbra {

class Object;

/// The progress of a scene that loads in the background.
struct SceneLoad {
    /// Where `progress` stays while the activation is held back.
    static constexpr float kReady = 0.9f;

    std::string scene;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The one loaded scene, a resource "Scenes/<name>.xml". A later request replaces an earlier one, and a
/// scene that fails to load leaves the running one untouched.
class Scene {
public:
    /// Changes the scene at the end of this frame.
    static void Load(std::string_view name);
    /// Reads the scene during the next frame and changes to it once that is allowed.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    static const std::string& ActiveName();
    /// How often the scene has changed in this run; a scene loaded again counts too.
    static int ChangeCount();
    /// True while the objects of a scene that is being left get their last hooks.
    static bool IsUnloading();
};

// Searches. They are indexed, find only active objects, and keep the order of creation.

Handle<Object> FindObject(std::string_view name);
std::vector<Handle<Object>> FindTagged(std::string_view tag);

/// The objects without a parent.
const std::vector<std::unique_ptr<Object>>& RootObjects();

/// The index behind the two searches below.
using ComponentTest = bool (*)(const Component*);
std::vector<Component*> FindComponentsWhere(const std::type_info& key, ComponentTest test, std::size_t most);

/// The components of a type, or of one derived from it, on active objects; disabled ones too.
template <class T>
std::vector<Handle<T>> FindComponents(std::size_t most = SIZE_MAX) {
    const ComponentTest isT = [](const Component* any) { return dynamic_cast<const T*>(any) != nullptr; };
    std::vector<Handle<T>> found;
    for (Component* component : FindComponentsWhere(typeid(T), isT, most)) {
        found.emplace_back(static_cast<T*>(component));
    }
    return found;
}

template <class T>
Handle<T> FindComponent() {
    const auto found = FindComponents<T>(1);
    return found.empty() ? nullptr : found.front();
}

}  // namespace tumbra
