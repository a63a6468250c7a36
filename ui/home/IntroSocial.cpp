#include <nlohmann/json.hpp>

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "platform/SocialLogin.h"
#include "ui/home/Intro.h"
#include "ui/localization/Localized.h"

namespace tumbra {

void Intro::btnFacebookLoginClicked() {
    // TODO(#10): log in with "public_profile", "email", "user_friends"; the answer goes to OnLoginResult
}

void Intro::OnLoginResult(const std::optional<platform::LoginResult>& result) {
    const bool succeeded =
        result && result->error.empty() && !result->cancelled && !result->rawResult.empty();
    Log::Info("FacebookLoginResult : {}", succeeded ? "succeeded" : "failed");
    if (succeeded) {
        CurrentProfile().FacebookConnected = true;
        SaveProfile();
        return;
    }
    std::string message = Localized("txt_FacebookLoginFailed");
    if (result && !result->error.empty()) message += "\n" + result->error;
    ShowMessage(message);
}

void Intro::GetPublicProfile() {
    // TODO(#10): the graph request GET "/me"; its raw reply goes to OnPublicProfile
}

void Intro::OnPublicProfile(const std::string& reply) {
    const auto player = nlohmann::json::parse(reply);
    const std::string id = player.at("id");
    GameData& data = GameData::SingleInstance();
    data.SetCurrentUserGSName(player.at("name").get<std::string>());
    data.CurrentUserGSFacebookId = id;
    data.CurrentUserPref.UserFacebookId = id;
    SaveProfile();
}

}  // namespace tumbra
