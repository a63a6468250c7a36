/*
 * Converts stored records to JSON and applies JSON objects to them, choosing the form of a value
 * from its C++ type at compile time. `Store` and `Load` mirror each other and recurse through
 * records, lists and optional values down to enumerations, dates and plain values, with
 * `VisitMembers` supplying the names and member pointers. `ToJson` goes straight to `Store`, while
 * `ApplyJson` loads into a copy first. No state is kept between calls.
 */
#include "core/files/RecordJson.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/files/RecordMembers.h"

namespace tumbra {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kFractionDigits = 7;

void Require(bool isRightKind, const Json& json) {
    if (!isRightKind) throw std::invalid_argument("the member cannot hold " + json.dump());
}

std::string DateText(DateTime date) {
    std::string text = ToText(date);
    const auto fraction = (date - std::chrono::floor<std::chrono::seconds>(date)).count();
    // The count is in ten-millionths of a second, so it is padded on the left: 1200 becomes
    // ".0001200".
    if (fraction != 0) text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    return text;
}

/// The time of day and its fraction may be left out.
std::optional<DateTime> ParseDate(const std::string& text) {
    CivilTime civil;
    char fraction[kFractionDigits + 1] = {};
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7[0-9]", &civil.year, &civil.month,
                                   &civil.day, &civil.hour, &civil.minute, &civil.second, fraction);
    // Three fields are a bare date, six add the time and seven the fraction. A time cut off after
    // the hour or the minute is refused.
    if (fields != 3 && fields < 6) return std::nullopt;
    // The fraction is padded on the right, so ".5" becomes 5000000 ticks, half a second, and a
    // missing one becomes 0.
    const DateTime date =
        ToDateTime(civil) + TimeSpan(std::stoi(fmt::format("{:0<{}}", fraction, kFractionDigits)));
    // A day that the calendar lacks comes back as another.
    if (ToCivil(date).day != civil.day || ToCivil(date).month != civil.month) return std::nullopt;
    return date;
}

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
Json Store(const T& value) {
    if constexpr (StoredRecord<T>) {
        Json object = Json::object();
        VisitMembers<T>([&](const char* name, auto member) { object[name] = Store(value.*member); });
        return object;
    } else if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(Store(item));
        return list;
    } else if constexpr (kIsOptional<T>) {
        return value ? Store(*value) : Json();
    } else if constexpr (NamedEnum<T>) {
        return NameOf(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return DateText(value);
    } else {
        return value;
    }
}

// Declared ahead because `Load` and `LoadMember` call each other.
template <class T>
void Load(const Json& json, T& value);

template <class Record>
void LoadMember(const std::string& wanted, const Json& json, Record& record) {
    bool found = false;
    VisitMembers<Record>([&](std::string_view name, auto member) {
        if (name != wanted) return;
        Load(json, record.*member);
        found = true;
    });
    if (!found) throw std::invalid_argument(fmt::format("{} has no member {}", kStoredName<Record>, wanted));
}

template <class T>
T Parsed(std::optional<T> parsed, const Json& json) {
    Require(parsed.has_value(), json);
    return *parsed;
}

template <class T>
void Load(const Json& json, T& value) {
    if constexpr (StoredRecord<T>) {
        Require(json.is_object(), json);
        for (const auto& member : json.items())
            LoadMember(member.key(), member.value(), value);
    } else if constexpr (kIsList<T>) {
        Require(json.is_array(), json);
        // A list is replaced, not merged. Its items start from their defaults, so a member that an
        // item's object leaves out does not keep its earlier value.
        value.clear();
        for (const Json& item : json)
            Load(item, value.emplace_back());
    } else if constexpr (kIsOptional<T>) {
        value.reset();
        if (!json.is_null()) Load(json, value.emplace());
    } else if constexpr (NamedEnum<T>) {
        // `get` throws the JSON library's own exception when the value is not text, whereas an
        // unknown name ends in `std::invalid_argument`. A caller that handles both has to catch
        // `std::exception`.
        value = Parsed(ParseEnum<T>(json.get<std::string>()), json);
    } else if constexpr (std::same_as<T, DateTime>) {
        value = Parsed(ParseDate(json.get<std::string>()), json);
    } else {
        // Plain conversion to int would turn 1.5 into 1, true into 1 and 3000000000 into
        // -1294967296. The kind check stops the first two, and comparing the converted number with
        // the original stops the third.
        if constexpr (std::same_as<T, int>)
            Require(json.is_number_integer() && json == json.get<int>(), json);
        json.get_to(value);
    }
}

template <class Record>
void ApplyWhollyOrNotAtAll(Record& record, const Json& members) {
    // `Load` may throw after it has set some members, so it works on a copy that replaces the
    // record once all have been read.
    Record changed = record;
    Load(members, changed);
    record = std::move(changed);
}

}  // namespace

Json ToJson(const UserPref& profile) {
    return Store(profile);
}

Json ToJson(const Booster& booster) {
    return Store(booster);
}

Json ToJson(const GameBoosters& boosters) {
    return Store(boosters);
}

void ApplyJson(UserPref& profile, const Json& members) {
    ApplyWhollyOrNotAtAll(profile, members);
}

void ApplyJson(GameBoosters& boosters, const Json& members) {
    ApplyWhollyOrNotAtAll(boosters, members);
}

}  // namespace tumbra
