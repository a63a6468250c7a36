/*
 * Holds at most one request for a snapshot and emits it as JSON once the four conditions in
 * OnUpdate are met. OnStart settles the sign-in, which ends in OnSignInAnswer; until that has run,
 * no request leaves. RunSync fills the slot and OnUpdate empties it, adding the signed-in user's
 * id and name. useCloudData works the other way: it puts the given data into GameData, goes
 * through the loader scene and drops the waiting request.
 */
#include "services/sync/SyncRunner.h"

#include <utility>

#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Scene.h"
#include "platform/Configuration.h"
#include "platform/SignIn.h"
#include "platform/Web.h"
#include "services/sync/NetEnc.h"

namespace tumbra {
namespace {

using platform::LocalUser;
using platform::SignIn;

// The values of `UserPref::GameCenterAutoConnectStatus`.
constexpr int kNeverAsked = 0;
constexpr int kSignedIn = 1;
constexpr int kAskedBefore = 2;

constexpr std::string_view kLoaderScene = "LevelLoader";
constexpr std::string_view kGameScene = "LevelCommonScene";

void SaveSignInStatus(int status) {
    CurrentProfile().GameCenterAutoConnectStatus = status;
    SaveProfile();
}

}  // namespace

void OnPlayerConnectedSaveThisState(std::string_view skipped) {
    Guarded("OnPlayerConnectedSaveThisState", [skipped] {
        UserPref& profile = CurrentProfile();
        if (profile.GameCenterAutoConnectStatus != kSignedIn) SaveSignInStatus(kSignedIn);
        Log::Info("Checking if highscore already submitted to server..  : {}",
                  profile.UserHighScoreSentToServer ? "True" : "False");
        const LocalUser user = Service<SignIn>().User();
        if (profile.UserHighScoreSentToServer || !user.authenticated) {
            return Log::Info("{}, Local user state: {}", skipped, user.State());
        }
        Log::Info("Submitting highscore...");
        profile.UserHighScoreSentToServer = true;
        // Here for its SaveProfile call: the status is already kSignedIn, but the flag set above
        // has yet to be stored.
        SaveSignInStatus(kSignedIn);
    });
}

void SyncRunner::OnStart() {
    SignIn& signIn = Service<SignIn>();
    const int status = CurrentProfile().GameCenterAutoConnectStatus;
    if (signIn.User().authenticated) return OnSignInAnswer(true);
    // Status 2 counts as signed out without asking again. Both 0 and 1 go on to Authenticate, so a
    // player who was signed in before is tried again at each start.
    if (status == kAskedBefore) return OnSignInAnswer(false);
    signIn.Authenticate([self = Handle(*this)](bool success) {
        if (self) self->OnSignInAnswer(success);
    });
    if (status == kNeverAsked) SaveSignInStatus(kAskedBefore);
}

void SyncRunner::OnSignInAnswer(bool success) {
    socialGot_ = success && !Service<SignIn>().User().IsPlaceholder();
    socialCalled_ = true;
    if (socialGot_) OnPlayerConnectedSaveThisState();
}

void SyncRunner::RunSync(SyncData data, bool runNow, bool force) {
    pendingRequest_ = std::move(data);
    // The marks add up while the data is replaced: RunSync(a, true, false) and then RunSync(b,
    // false, false) lets b out, still as important.
    isImportant_ = isImportant_ || runNow;
    isForce_ = isForce_ || force;
}

void SyncRunner::OnUpdate() {
    // With lastSyncTime_ at 800, a plain request waits until RealNow() is past 1100. An important
    // one skips this spacing, but not the sign-in or the connection.
    const bool isDue = isImportant_ || Time::RealNow() - lastSyncTime_ > kSpacing;
    if (!pendingRequest_ || !isDue || !socialCalled_ || !App::IsOnline()) return;

    // The slot and both marks are cleared before Emit, so a RunSync called by a listener is kept
    // for a later update.
    SyncData data = *std::exchange(pendingRequest_, std::nullopt);
    const LocalUser user = socialGot_ ? Service<SignIn>().User() : LocalUser();
    data.socialId = user.id;
    data.socialName = user.name;
    data.force = std::exchange(isForce_, false);
    isImportant_ = false;
    lastSyncTime_ = Time::RealNow();
    OnSnapshot.Emit(data.ToJson());
}

void SyncRunner::useCloudData(UserPref userPrefs, GameBoosters boosters) {
    GameData& game = GameData::SingleInstance();
    game.CurrentUserPref = std::move(userPrefs);
    game.CurrentGameBoosters = std::move(boosters);
    game.TutorialMode = !game.CurrentUserPref.TutorialPlayed;
    if (Scene::ActiveName() != kLoaderScene) {
        game.CurrentSceneCommand =
            SceneCommand{Scene::ActiveName() == kGameScene ? SceneCommandEnum::LoadGameSingle
                                                           : SceneCommandEnum::LoadHomeScene};
    }
    Scene::Load(kLoaderScene);
    // A request still waiting was made before the swap, so it goes.
    pendingRequest_.reset();
}

void SyncRunner::test(std::string content) {
    StartRoutine(Exchange(std::move(content)));
}

Routine SyncRunner::Exchange(std::string content) {
    const auto reply = Service<platform::Web>().Post(Service<platform::Configuration>().Get("sync.test"),
                                                     NetEnc::getContentType(), NetEnc::encContent(content));
    while (!reply->isDone) {
        co_await NextFrame();
    }
    if (reply->error.empty()) Log::Info("{}", NetEnc::decContent(reply->bytes));
}

}  // namespace tumbra
