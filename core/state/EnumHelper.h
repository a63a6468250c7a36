#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"

namespace tumbra::EnumHelper {

/// The member of exactly that name, or the value that a decimal number spells. Anything else throws.
template <NamedEnum E>
E FromString(std::string_view value) {
    if (const auto member = ParseEnum<E>(value)) return *member;
    if (const auto number = ParseInt(value)) return static_cast<E>(*number);
    throw std::invalid_argument("no member is named \"" + std::string(value) + '"');
}

}  // namespace tumbra::EnumHelper
