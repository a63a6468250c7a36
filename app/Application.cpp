/*
 * Registers the services before requesting the scene, so code in that scene can find them.
 */
#include "app/Application.h"

#include "app/Services.h"
#include "engine/scene/Scene.h"
#include "engine/sound/Mixer.h"

namespace tumbra {

Application::Application(const Host& host, std::string_view scene) : Engine(host) {
    ProvideServices(Instances());
    Scene::Load(scene);
    Mixer::PlayMusic("Music");
}

}  // namespace tumbra
