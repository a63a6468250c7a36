#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tumbra {

/// Entry `index` of a comma-separated list of names.
std::string_view NthName(std::string_view names, std::size_t index);

/// The members of an enumeration with their names.
template <class E>
struct EnumTable {
    std::span<const E> values;
    std::string_view names;
};

/// Gives an enumeration names at run time. Stands in the enumeration's namespace and lists every member.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro can turn the members into their names.
#define TUMBRA_ENUM_NAMES(E, ...)                     \
    inline ::tumbra::EnumTable<E> EnumTableOf(E) {    \
        using enum E;                                 \
        static constexpr E kValues[] = {__VA_ARGS__}; \
        return {kValues, #__VA_ARGS__};               \
    }

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    const EnumTable<E> table = EnumTableOf(value);
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return NthName(table.names, i);
    }
    return {};
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable<E> table = EnumTableOf(E{});
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (NthName(table.names, i) == name) return table.values[i];
    }
    return std::nullopt;
}

}  // namespace tumbra
