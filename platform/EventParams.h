#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tumbra::platform {

using EventValue = std::variant<std::nullptr_t, bool, int, float, double, std::string>;
/// The named values of an event, in the order given: `{{"score", 120}, {"source", "Home"}}`.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

/// A value in JSON form.
std::string ToJson(const EventValue& value);
/// The values as one JSON object on one line.
std::string ToJson(const EventParams& params);

}  // namespace tumbra::platform
