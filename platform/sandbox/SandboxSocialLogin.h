#pragma once

#include "platform/SocialLogin.h"

namespace tumbra::platform {

class AppEvents;
class Clock;
class Presenter;
class Sandbox;

/// A social network with one account to log in to. Journal and switches "login". A session is remembered by
/// its permissions alone, and gets a new token in every run.
class SandboxSocialLogin final : public SocialLogin {
public:
    SandboxSocialLogin(Sandbox& sandbox, Presenter& presenter, const AppEvents& library, const Clock& clock);

    std::optional<AccessToken> CurrentToken() const override;
    void LogIn(const std::vector<std::string>& permissions,
               std::function<void(const LoginResult&)> answer) override;
    void LogOut() override;
    void Query(std::string_view path, std::function<void(const WebReply&)> answer) override;
    void SetOnGameShown(std::function<void(bool)> listener) override { onGameShown_ = std::move(listener); }

private:
    LoginResult Decide(std::string_view choice, const std::string& asked);
    void OpenSession(const std::string& permissions);

    Sandbox& sandbox_;
    Presenter& presenter_;
    const AppEvents& library_;
    const Clock& clock_;
    std::optional<AccessToken> token_;
    std::function<void(bool)> onGameShown_;
};

}  // namespace tumbra::platform
