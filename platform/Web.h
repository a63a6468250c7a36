#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tumbra::platform {

/// A request on its way. It is filled in on the main thread, in a later frame.
struct WebReply {
    bool isDone = false;
    std::string error;  ///< Empty on success.
    std::string bytes;
};

class Web {
public:
    virtual ~Web() = default;

    virtual std::shared_ptr<const WebReply> Get(const std::string& url) = 0;
    virtual std::shared_ptr<const WebReply> Post(const std::string& url, std::string_view contentType,
                                                 const std::string& body) = 0;
};

/// Percent-encodes a text so that it stays one segment or value of an address.
std::string EscapeUrl(std::string_view text);

}  // namespace tumbra::platform
