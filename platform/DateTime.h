#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace tumbra {

/// A duration in ticks of 100 nanoseconds, the unit of the dates in the game's files.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The wall calendar, counted from midnight of 1 January of the year 1. It knows no time zone.
struct Calendar {
    using duration = TimeSpan;
};

/// A date and a time of day. The default value is the minimum date.
using DateTime = std::chrono::time_point<Calendar, TimeSpan>;

/// A date as people write it.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DateTime ToDateTime(const CivilTime& civil);
CivilTime ToCivil(DateTime time);
/// "2024-05-31T18:30:00".
std::string ToText(DateTime time, char separator = 'T');

/// The midnight that begins the day of `time`.
constexpr DateTime DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}
constexpr double TotalMinutes(TimeSpan span) {
    return TotalSeconds(span) / 60;
}
constexpr double TotalHours(TimeSpan span) {
    return TotalMinutes(span) / 60;
}
constexpr double TotalDays(TimeSpan span) {
    return TotalHours(span) / 24;
}
constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace tumbra
