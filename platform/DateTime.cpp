/*
 * Converts between tick counts and calendar fields by way of the day arithmetic of std::chrono.
 * Both directions use the same first day, so the epoch of sys_days cancels out. ToText formats
 * what ToCivil returns, so it too drops fractions of a second.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

namespace tumbra {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

}  // namespace

DateTime ToDateTime(const CivilTime& civil) {
    // A day past the end of its month rolls over: 31 April becomes 1 May.
    const chrono::sys_days day = chrono::year(civil.year) / civil.month / civil.day;
    return DateTime(day - kFirstDay) + chrono::hours(civil.hour) + chrono::minutes(civil.minute) +
           chrono::seconds(civil.second);
}

CivilTime ToCivil(DateTime time) {
    const chrono::year_month_day date(kFirstDay + chrono::floor<chrono::days>(time.time_since_epoch()));
    // DateOf rounds down, so this remainder is never negative and stays under 24 hours.
    const chrono::hh_mm_ss clock(time - DateOf(time));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

std::string ToText(DateTime time, char separator) {
    const CivilTime at = ToCivil(time);
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", at.year, at.month, at.day, separator, at.hour,
                       at.minute, at.second);
}

}  // namespace tumbra
