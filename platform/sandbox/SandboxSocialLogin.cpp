/*
 * Plays a log-in from question to token. LogIn shows a sheet and passes the choice on through
 * AnswerLater, and Decide turns it into a cancellation, an error or a session. OpenSession is the
 * one place that makes a token, both for a new log-in and for the permissions the constructor
 * finds in the session file. The token stays hidden until the library has started, and LogOut
 * clears both the token and the file.
 */
#include "platform/sandbox/SandboxSocialLogin.h"

#include <sstream>

#include <fmt/format.h>

#include "platform/AppEvents.h"
#include "platform/Clock.h"
#include "platform/Web.h"
#include "platform/sandbox/Presenter.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/SandboxPeople.h"

namespace tumbra::platform {
namespace {

constexpr std::string_view kService = "login";
constexpr std::string_view kSessionFile = "session.txt";
/// The sheet's answer that grants everything but the friends.
constexpr std::string_view kWithoutFriends = "withoutFriends";

// Splits "a,b" into two words and an empty text into none, so asking for nothing grants nothing.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, ',');) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

SandboxSocialLogin::SandboxSocialLogin(Sandbox& sandbox, Presenter& presenter, const AppEvents& library,
                                       const Clock& clock)
    : sandbox_(sandbox), presenter_(presenter), library_(library), clock_(clock) {
    // LogOut leaves an empty text in the file, which opens nothing here.
    if (const std::string session = sandbox_.Load(kSessionFile); !session.empty()) OpenSession(session);
}

std::optional<AccessToken> SandboxSocialLogin::CurrentToken() const {
    return library_.IsInitialized() ? token_ : std::nullopt;
}

void SandboxSocialLogin::LogIn(const std::vector<std::string>& permissions,
                               std::function<void(const LoginResult&)> answer) {
    if (!library_.IsInitialized()) {
        return sandbox_.AnswerLater(kService, [answer] { answer({.error = "The library has not started"}); });
    }
    const std::string asked = fmt::to_string(fmt::join(permissions, ","));
    sandbox_.Record(kService, "asked", {{"permissions", asked}});
    if (onGameShown_) onGameShown_(false);
    presenter_.Present({"Login", {{"txtAccount", kSandboxPlayer.name}}}, [=, this](std::string_view choice) {
        // The game is shown again as soon as the sheet is answered, before the result is known.
        if (onGameShown_) onGameShown_(true);
        // The view need not last beyond this call, so the delayed answer takes a copy of the
        // choice.
        sandbox_.AnswerLater(kService,
                             [=, this, choice = std::string(choice)] { answer(Decide(choice, asked)); });
    });
}

LoginResult SandboxSocialLogin::Decide(std::string_view choice, const std::string& asked) {
    // Closing is checked first, so a cancelled log-in counts as cancelled even without a
    // connection.
    if (choice == Presenter::kClose) {
        sandbox_.Record(kService, "cancelled");
        return {.cancelled = true, .rawResult = R"({"cancelled":true})"};
    }
    if (!sandbox_.Reaches(kService)) {
        sandbox_.Record(kService, "failed");
        return {.error = "Cannot connect"};
    }
    std::vector<std::string> permissions = SplitAtCommas(asked);
    if (choice == kWithoutFriends) std::erase(permissions, kFriends);
    const std::string granted = fmt::to_string(fmt::join(permissions, ","));
    // Has to come before the result below, which reads token_.
    OpenSession(granted);
    sandbox_.Save(kSessionFile, granted);
    sandbox_.Record(kService, "granted", {{"permissions", granted}});
    return {.rawResult = ToJson(EventParams{{"access_token", token_->text}, {"user_id", token_->userId}})};
}

void SandboxSocialLogin::OpenSession(const std::string& permissions) {
    // The time in hexadecimal tells apart sessions opened at different times: a count of 255 would
    // end the text in "ff".
    token_ =
        AccessToken{.text = fmt::format("sandbox-token-{:x}", clock_.UtcNow().time_since_epoch().count()),
                    .userId = kSandboxPlayer.id,
                    .permissions = SplitAtCommas(permissions)};
}

void SandboxSocialLogin::LogOut() {
    token_.reset();
    sandbox_.Save(kSessionFile, "");
    sandbox_.Record(kService, "logout");
}

void SandboxSocialLogin::Query(std::string_view path, std::function<void(const WebReply&)> answer) {
    // The path is compared now, since the view may be gone by the time the answer runs. Connection
    // and log-in are checked only then, so what counts is their state at the answer, not at the
    // question.
    sandbox_.AnswerLater(kService, [this, answer, isProfile = path == "/me"] {
        if (!sandbox_.Reaches(kService)) return answer({.isDone = true, .error = "Cannot connect"});
        if (!IsLoggedIn()) return answer({.isDone = true, .error = "401 Unauthorized"});
        if (!isProfile) return answer({.isDone = true, .error = "404 Not Found"});
        const EventParams profile{{"id", std::string(kSandboxPlayer.id)},
                                  {"name", std::string(kSandboxPlayer.name)}};
        answer({.isDone = true, .bytes = ToJson(profile)});
    });
}

}  // namespace tumbra::platform
