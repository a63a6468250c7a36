/*
 * Turns requests for a scene into a change that SceneDirector makes in Step, and passes searches
 * on to the World. The open request is one SceneLoad, shared with the caller through pending_, and
 * a newer request takes its place. Step first reads the scene and raises progress to kReady; a
 * later Step makes the change once activation is allowed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/data/TreeBuilder.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/World.h"

namespace tumbra {
namespace {

const ObjectNode& SceneNode(const std::string& scene) {
    return Single<TemplateLibrary>().Get("Scenes/" + scene);
}

}  // namespace

void Scene::Load(std::string_view name) {
    // Starting at kReady skips the reading pass, so the next Step already makes the change.
    LoadInBackground(name)->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string_view name) {
    return Single<SceneDirector>().pending_ =
               std::make_shared<SceneLoad>(SceneLoad{.scene = std::string(name)});
}

const std::string& Scene::ActiveName() {
    return Single<SceneDirector>().active_;
}

int Scene::ChangeCount() {
    return Single<SceneDirector>().changes_;
}

bool Scene::IsUnloading() {
    return Single<SceneDirector>().unloading_;
}

void SceneDirector::Step() {
    if (!pending_) return;
    if (pending_->progress < SceneLoad::kReady) {
        pending_->progress = SceneLoad::kReady;
        if (!Guarded("scene load", [&] { SceneNode(pending_->scene); })) pending_.reset();
    } else if (pending_->allowActivation) {
        // Taken out of pending_ first, so that a request made by a hook during the change is kept
        // for a later Step.
        const std::shared_ptr<SceneLoad> load = std::exchange(pending_, nullptr);
        load->isDone = Guarded("scene load", [&] { Change(load->scene); });
        if (load->isDone) load->progress = 1;
    }
}

// The new scene is built first, asleep, so that a fault in it is found while the old one still stands.
void SceneDirector::Change(const std::string& scene) {
    const std::vector<Handle<Object>> arriving = TreeBuilder::Build(SceneNode(scene).children);
    World& world = Single<World>();
    unloading_ = true;
    // The arriving roots are in the world by now, so the test has to spare them as well as the
    // kept ones.
    world.DestroyRoots([&](const Object& root) {
        return !World::IsKept(root) &&
               std::ranges::find(arriving, &root, &Handle<Object>::Get) == arriving.end();
    });
    unloading_ = false;
    // Name and count are set before the refresh, so that the new scene's first hooks see its own
    // values.
    active_ = scene;
    ++changes_;
    world.Refresh(arriving);
    world.StartNewComponents();
}

void SceneDirector::UnloadAll() {
    unloading_ = true;
    Single<World>().DestroyRoots([](const Object&) { return true; });
}

Handle<Object> FindObject(std::string_view name) {
    return Single<World>().FindByName(name);
}

std::vector<Handle<Object>> FindTagged(std::string_view tag) {
    return Single<World>().FindByTag(tag);
}

const std::vector<std::unique_ptr<Object>>& RootObjects() {
    return Single<World>().RootList();
}

std::vector<Component*> FindComponentsWhere(const std::type_info& key, ComponentTest test, std::size_t most) {
    return Single<World>().FindByType(key, test, most);
}

}  // namespace tumbra
