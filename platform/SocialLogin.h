#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra::platform {

struct WebReply;

/// The social network's answer to a login.
struct LoginResult {
    std::string error;
    bool cancelled = false;
    /// Holds the access token, so it is never logged or shown.
    std::string rawResult;
};

struct AccessToken {
    std::string text;  ///< A secret: never logged, shown or written to a file.
    std::string userId;
    std::vector<std::string> permissions;  ///< Those that the player granted.
};

/// The player's account on the social network. Nobody is logged in before `AppEvents` has started its
/// library. Answers come on the main thread, in a later frame.
class SocialLogin {
public:
    static constexpr const char* kPublicProfile = "public_profile";
    static constexpr const char* kEmail = "email";
    static constexpr const char* kFriends = "user_friends";

    virtual ~SocialLogin() = default;

    /// None unless a user is logged in.
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    bool IsLoggedIn() const { return CurrentToken().has_value(); }

    /// Opens the network's dialog. An element may hold several read permissions, separated by commas.
    virtual void LogIn(const std::vector<std::string>& permissions,
                       std::function<void(const LoginResult&)> answer) = 0;
    virtual void LogOut() = 0;

    /// Asks the network about the logged-in user: "/me" is answered with a JSON object of "id" and "name".
    virtual void Query(std::string_view path, std::function<void(const WebReply&)> answer) = 0;

    /// Replaces the listener that hears when a window of the network hides the game, and when it shows again.
    virtual void SetOnGameShown(std::function<void(bool isShown)> listener) = 0;
};

}  // namespace tumbra::platform
