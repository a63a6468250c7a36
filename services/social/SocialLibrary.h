#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "platform/SocialLogin.h"

// The steps that everyone who starts the social network's library, or logs in to it, has in common.

namespace tumbra {

bool IsSocialLibraryReady();
void ReportAppActivation();

/// Starts the library, unless it is ready, and reports the activation before `onReady`. A failure is only
/// logged. From then on the game stands still while a window of the network covers it.
void StartSocialLibrary(std::function<void()> onReady = {});

/// Asks for the public profile, the e-mail address and the friends.
void LogInWithReadPermissions(std::function<void(const platform::LoginResult&)> answer);

/// Starts the library in a scene that is not reached through the loader.
class FBManage : public Component {
private:
    void OnCreate() override;
};

/// Marks the game backend's object, of which the first lives across scenes.
class GameSparksManager : public Component {
private:
    void OnCreate() override;
};

}  // namespace tumbra
