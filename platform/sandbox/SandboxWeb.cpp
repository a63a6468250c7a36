/*
 * Answers web requests from sites registered in the same process. Get and Post write a journal
 * entry and hand out a reply at once; Answer works out its content later, and isDone tells the
 * caller that it has come.
 */
#include "platform/sandbox/SandboxWeb.h"

#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {

std::shared_ptr<const WebReply> SandboxWeb::Get(const std::string& url) {
    sandbox_.Record("web", "GET", {{"url", url}});
    return Request(url, {});
}

std::shared_ptr<const WebReply> SandboxWeb::Post(const std::string& url, std::string_view contentType,
                                                 const std::string& body) {
    sandbox_.Record(
        "web", "POST",
        {{"url", url}, {"contentType", std::string(contentType)}, {"bytes", static_cast<int>(body.size())}});
    return Request(url, body);
}

std::shared_ptr<const WebReply> SandboxWeb::Request(const std::string& url, const std::string& body) {
    auto reply = std::make_shared<WebReply>();
    // The captured pointer keeps the reply alive even when the caller has let go of it.
    sandbox_.AnswerLater("web", [this, reply, url, body] { *reply = Answer(url, body); });
    return reply;
}

WebReply SandboxWeb::Answer(std::string_view url, const std::string& body) const {
    if (!sandbox_.Reaches("web")) return {.isDone = true, .error = "Cannot connect"};
    // Sites come in the order of their prefixes, so "a/" is asked before "a/b/". One that gives
    // nothing leaves the address to the next match.
    for (const auto& [prefix, site] : sites_) {
        if (!url.starts_with(prefix)) continue;
        if (auto bytes = site(url.substr(prefix.size()), body))
            return {.isDone = true, .bytes = std::move(*bytes)};
    }
    return {.isDone = true, .error = "404 Not Found"};
}

}  // namespace tumbra::platform
