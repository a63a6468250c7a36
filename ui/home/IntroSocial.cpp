/*
 * Handles the home screen's social login and profile. A login click ends in OnLoginResult, which
 * marks the profile as connected or shows a message, while GetPublicProfile separately fetches the
 * player's name and id.
 */
#include <nlohmann/json.hpp>

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "platform/SocialLogin.h"
#include "platform/Web.h"
#include "services/social/SocialLibrary.h"
#include "ui/home/Intro.h"
#include "ui/localization/Localized.h"

namespace tumbra {

void Intro::btnFacebookLoginClicked() {
    // The reply may come after the home scene has gone, so the callback holds a handle and drops
    // the result if the screen no longer exists.
    LogInWithReadPermissions([self = Handle(*this)](const platform::LoginResult& result) {
        if (self) self->OnLoginResult(result);
    });
}

void Intro::OnLoginResult(const std::optional<platform::LoginResult>& result) {
    // A missing result, an error, a cancellation and an empty raw result all count as failure, but
    // only an error adds its own line to the message.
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
    Service<platform::SocialLogin>().Query("/me", [](const platform::WebReply& reply) {
        if (reply.error.empty()) return OnPublicProfile(reply.bytes);
        Log::Warning("The public profile did not arrive: {}", reply.error);
    });
}

void Intro::OnPublicProfile(const std::string& reply) {
    // Broken JSON or a missing field throws, and both fields are read before anything is stored,
    // so a bad reply leaves the player's data unchanged.
    const auto player = nlohmann::json::parse(reply);
    const std::string id = player.at("id");
    GameData& data = GameData::SingleInstance();
    data.SetCurrentUserGSName(player.at("name").get<std::string>());
    data.CurrentUserGSFacebookId = id;
    data.CurrentUserPref.UserFacebookId = id;
    SaveProfile();
}

}  // namespace tumbra
