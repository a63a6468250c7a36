/*
 * Writes each value through the JSON library, but joins the object by hand to keep the order of
 * the parameters.
 */
#include "platform/EventParams.h"

#include <nlohmann/json.hpp>

namespace tumbra::platform {

std::string ToJson(const EventValue& value) {
    const auto json = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // Invalid UTF-8 is replaced here; the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToJson(const EventParams& params) {
    std::string text = "{";
    for (const auto& [key, value] : params) {
        if (text.size() > 1) text += ',';
        text += ToJson(EventValue(key)) + ':' + ToJson(value);
    }
    return text + '}';
}

}  // namespace tumbra::platform
