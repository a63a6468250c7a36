/*
 * Starts the social network's library, reports the app's activation and opens the login. FBManage
 * does the first two when its scene creates it; other callers use the free functions. Readiness is
 * always asked of the event service, so no copy of that state is kept here.
 */
#include "services/social/SocialLibrary.h"

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Survivor.h"
#include "platform/AppEvents.h"

namespace tumbra {

using platform::AppEvents;
using platform::SocialLogin;

bool IsSocialLibraryReady() {
    return Service<AppEvents>().IsInitialized();
}

void ReportAppActivation() {
    Service<AppEvents>().LogAppEvent(AppEvents::kActivatedApp);
}

void StartSocialLibrary(std::function<void()> onReady) {
    // A ready library means that onReady is not called either, so callers with a next step check
    // readiness themselves first.
    if (IsSocialLibraryReady()) return;
    Service<SocialLogin>().SetOnGameShown([](bool isShown) { Time::SetScale(isShown ? 1 : 0); });
    Service<AppEvents>().Initialize([onReady = std::move(onReady)] {
        // The callback can also come after a failed start, so readiness is asked again before
        // anything is reported.
        if (!IsSocialLibraryReady()) return Log::Info("The social network's library failed to initialise");
        ReportAppActivation();
        // The default argument is an empty function, and calling that would throw.
        if (onReady) onReady();
    });
}

void LogInWithReadPermissions(std::function<void(const platform::LoginResult&)> answer) {
    Service<SocialLogin>().LogIn({SocialLogin::kPublicProfile, SocialLogin::kEmail, SocialLogin::kFriends},
                                 std::move(answer));
}

TUMBRA_COMPONENT(FBManage);

void FBManage::OnCreate() {
    if (IsSocialLibraryReady()) return ReportAppActivation();
    StartSocialLibrary();
}

TUMBRA_COMPONENT(GameSparksManager);

void GameSparksManager::OnCreate() {
    Survivor<GameSparksManager>::Claim(*this);
}

}  // namespace tumbra
