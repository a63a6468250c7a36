#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/Web.h"

namespace tumbra::platform {

class Sandbox;

/// A web of the sites that other stand-ins put up; nothing leaves the process. Journal and switches "web".
class SandboxWeb final : public Web {
public:
    /// Gets the address after the site's prefix, and the body of a post. No answer is "not found".
    using Site = std::function<std::optional<std::string>(std::string_view path, const std::string& body)>;

    explicit SandboxWeb(Sandbox& sandbox) : sandbox_(sandbox) {}

    void Serve(std::string prefix, Site site) { sites_[std::move(prefix)] = std::move(site); }

    std::shared_ptr<const WebReply> Get(const std::string& url) override;
    std::shared_ptr<const WebReply> Post(const std::string& url, std::string_view contentType,
                                         const std::string& body) override;

private:
    std::shared_ptr<const WebReply> Request(const std::string& url, const std::string& body);
    WebReply Answer(std::string_view url, const std::string& body) const;

    Sandbox& sandbox_;
    std::map<std::string, Site> sites_;
};

}  // namespace tumbra::platform
