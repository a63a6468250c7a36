#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/social/SocialLeaderBoardItem.h"

namespace tumbra {

/// Logs the player in to the social network, connects that account to the game backend, posts the best score
/// and fetches the friends' scores. A reply may arrive in any scene, so each looks for the screen that is
/// there by then.
class SocialFBManager : public Component {
public:
    using FriendList = std::vector<SocialLeaderBoardItem>;

    /// Made on first use, and kept across scenes. Empty when that fails.
    static Handle<SocialFBManager> Instance();

    /// Runs the whole way from the library's start to a filled friends board, as far as it gets.
    void CallFBInit();
    /// Both set `forceUserToLogin` and call `CallFBInit`; only the first may open the login dialog.
    static void LogInOnRequest() { Start(true); }
    static void ReconnectSilently() { Start(false); }

    static void SendScore(std::int64_t score);
    /// The list is empty until the reply arrives, which also fills `GameData::friendsList` and the board.
    static std::shared_ptr<const FriendList> GetFriendScores();
    /// Only the home screen and the game show it.
    static void ShowFacebookMessage(const std::string& message);

    /// Whether `CallFBInit` may open the login dialog. Callers set it first; a failed login clears it.
    bool forceUserToLogin = false;

private:
    void OnCreate() override;

    static void Start(bool force);
    void LogIn();
    void Connect(const std::string& loginError);

    bool fbInitCalled_ = false;
};

}  // namespace tumbra
