/*
 * Takes the player from the start of the social library through login and backend connection to a
 * filled friends board. CallFBInit leads to LogIn, LogIn to Connect, and the backend's answer to
 * OnConnectReply, which posts the score and asks for the board. Replies come later through
 * callbacks, so those that need the manager hold a handle and test it first. The flag
 * forceUserToLogin decides whether a player who is not logged in sees the dialog or the chain just
 * ends.
 */
#include "services/social/SocialFBManager.h"

#include <algorithm>
#include <utility>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "core/util/UtilityTumbra.h"
#include "engine/base/Log.h"
#include "engine/data/Template.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Survivor.h"
#include "platform/AppEvents.h"
#include "platform/GameBackend.h"
#include "services/events/GameLog.h"
#include "services/social/SocialLibrary.h"
#include "services/sync/SyncManager.h"
#include "ui/home/HomeBottomMenuHelper.h"
#include "ui/home/Intro.h"
#include "ui/localization/Localized.h"
#include "ui/settings/SettingsScene.h"

namespace tumbra {
namespace {

using platform::GameBackend;
using platform::SocialLogin;

constexpr const char* kTemplate = "Prefabs/FacebookHelper";
constexpr const char* kPermissions = "email,user_friends,public_profile";
constexpr const char* kLeaderboard = "TumbraLB";
// Limits the entries asked for, not the rows shown: if one of ten has no score, nine remain.
constexpr int kBoardLength = 10;

void ShowLoginFailed() {
    SocialFBManager::ShowFacebookMessage(Localized("txt_FacebookLoginFailed"));
}

// Does nothing in a scene without the bottom menu.
void CloseFriendsBoard() {
    if (const auto bar = SingletonManager::Instance().HomeBottomMenuHelper()) bar->ShowBottomMenu();
}

// The board needs this permission, and a login can succeed without it, so the token's own list is
// what counts.
bool GrantsFriends(const platform::AccessToken& token) {
    Log::Info("Granted permissions: {}", fmt::join(token.permissions, ", "));
    return std::ranges::count(token.permissions, SocialLogin::kFriends) > 0;
}

// An empty text means success. Only then is the profile marked as connected and saved.
void OnConnectReply(const std::string& errors) {
    if (!errors.empty()) {
        ShowLoginFailed();
        return Log::Warning("The game backend refused the connection: {}", errors);
    }
    UserPref& profile = CurrentProfile();
    profile.FacebookConnected = true;
    // The board holds the classic score, so a winter profile posts nothing here. The post is
    // issued before the friends' scores are requested.
    if (!profile.IsWinter()) SocialFBManager::SendScore(profile.UserHighScore);
    SaveProfile();
    SocialFBManager::GetFriendScores();
}

// Turns the backend's entries into rows and keeps their order.
SocialFBManager::FriendList CompleteEntries(const GameBackend::Leaderboard& board) {
    SocialFBManager::FriendList friends;
    for (const GameBackend::Entry& entry : board.entries) {
        // This tests for presence, not for value: a score of 0 stays, while an entry without a
        // score or a social id is dropped.
        if (!entry.socialId || !entry.score) continue;
        friends.push_back({.fbID = *entry.socialId,
                           .name = entry.userName,
                           .profilePhotoUrl = UtilityTumbra::PictureAddress(*entry.socialId, "100"),
                           .highscore = *entry.score});
    }
    return friends;
}

void ShowFriends(const SocialFBManager::FriendList& friends) {
    // The list includes the player.
    GameLog::SingleInstance().LogFacebookConnected(static_cast<int>(friends.size()) - 1);
    // Stored before the bar is told to fill its board, and stored even when no bar exists, so a
    // later screen can still find the list.
    GameData::SingleInstance().friendsList = friends;
    if (const auto bar = SingletonManager::Instance().HomeBottomMenuHelper())
        bar->PopulateSocialLeaderBoard();
}

}  // namespace

TUMBRA_COMPONENT(SocialFBManager);

Handle<SocialFBManager> SocialFBManager::Instance() {
    // The new object claims its place in OnCreate, which is why the lookup below is made afresh.
    // After a failure the place stays empty and the next call tries again.
    if (!Survivor<SocialFBManager>::Get()) Guarded(kTemplate, [] { Instantiate(Template::Load(kTemplate)); });
    return Survivor<SocialFBManager>::Get();
}

void SocialFBManager::OnCreate() {
    Survivor<SocialFBManager>::Claim(*this);
}

void SocialFBManager::Start(bool force) {
    // Static entry points share this one manager, so the flag set here also holds for callbacks
    // that are still to come.
    SocialFBManager& manager = *SingletonManager::Instance().SocialFBManager();
    manager.forceUserToLogin = force;
    manager.CallFBInit();
}

void SocialFBManager::CallFBInit() {
    // The exchange sets the flag and returns its old value, so initialisation is requested here at
    // most once per manager. The first call with an unready library goes on below; later ones go
    // directly to LogIn.
    if (IsSocialLibraryReady() || std::exchange(fbInitCalled_, true)) return LogIn();
    Service<SocialLogin>().SetOnGameShown([](bool isShown) { Log::Info("Is the game shown: {}", isShown); });
    Service<platform::AppEvents>().Initialize([self = Handle(*this)] {
        if (self) self->LogIn();
    });
}

void SocialFBManager::LogIn() {
    SocialLogin& network = Service<SocialLogin>();
    Log::Info("Logged in to the social network: {}", network.IsLoggedIn());
    ReportAppActivation();
    // An existing session skips the dialog whatever the flag says. The empty text stands for no
    // login error.
    if (network.IsLoggedIn()) return Connect({});
    if (!forceUserToLogin) return;
    network.LogIn({kPermissions}, [self = Handle(*this)](const platform::LoginResult& result) {
        if (self) self->Connect(result.error);
        // Stands outside the test of the manager, so an open settings screen is refreshed even
        // when the manager is gone.
        if (const auto settings = SingletonManager::Instance().SettingsScene())
            settings->CheckFacebookStatus();
    });
}

// Judges the login by the token, not by the error, which is only logged. A missing token, an empty
// one or one without the friends permission ends in the failure steps at the bottom.
void SocialFBManager::Connect(const std::string& loginError) {
    Guarded("connecting to the game backend", [&] {
        if (!loginError.empty()) Log::Warning("The social login failed: {}", loginError);
        const auto token = Service<SocialLogin>().CurrentToken();
        if (token && !token->text.empty()) {
            // Comes before the permission check, so the sync learns the id even if the friends
            // were not granted.
            SyncManager::instance().OnFacebookId(token->userId);
            if (GrantsFriends(*token)) {
                // Returning here leaves the guarded function and so skips the failure steps. The
                // outcome arrives in OnConnectReply.
                return Service<GameBackend>().Connect(
                    {.accessToken = token->text, .takeOverDisplayName = true, .switchToExistingPlayer = true},
                    OnConnectReply);
            }
        }
        forceUserToLogin = false;
        ShowLoginFailed();
        CloseFriendsBoard();
    });
}

void SocialFBManager::SendScore(std::int64_t score) {
    Service<GameBackend>().PostDurably({"LbScore", "score", score}, [](const std::string& errors) {
        if (errors.empty()) return Log::Info("Score Sent Succesfully");
        Log::Warning("SendScore encountered errors : {}", errors);
    });
}

std::shared_ptr<const SocialFBManager::FriendList> SocialFBManager::GetFriendScores() {
    // The callback holds its own share, so the list lives until the reply even if the caller drops
    // the result. A reply with errors leaves it empty.
    const auto friends = std::make_shared<FriendList>();
    const auto onReply = [friends](const GameBackend::Leaderboard& board) {
        if (!board.errors.empty())
            return Log::Warning("LeaderboardDataRequest has some errors:{}", board.errors);
        *friends = CompleteEntries(board);
        ShowFriends(*friends);
    };
    const bool sent = Guarded("asking for the friends' scores", [&] {
        Service<GameBackend>().ReadSocialLeaderboard(
            {.shortCode = kLeaderboard, .entryCount = kBoardLength, .noErrorWhenNotSocial = true}, onReply);
    });
    // Covers a request that could not be made. Errors inside a reply are only logged.
    if (!sent) CloseFriendsBoard();
    return friends;
}

void SocialFBManager::ShowFacebookMessage(const std::string& message) {
    SingletonManager& scene = SingletonManager::Instance();
    if (const auto home = scene.IntroScene()) {
        home->ShowMessage(message);
    } else if (const auto game = scene.Main()) {
        game->ShowMessage(message);
    }
}

}  // namespace tumbra
