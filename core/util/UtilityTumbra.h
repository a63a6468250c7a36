#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"
#include "platform/DateTime.h"

namespace tumbra {

class Object;

/// Small shared tools that hold no rule of the game.
class UtilityTumbra {
public:
    /// A localised countdown: days and hours, or hours and minutes on the last day.
    static std::string ConvertTimeSpanToDayHourMinute(TimeSpan span);
    /// "1:02:05" above an hour, else "02:05".
    static std::string ConvertSecondsToUIFriendly(double seconds);
    /// "4分7秒", of the span's minutes and seconds alone.
    static std::string ConvertTimeSpanToMinuteSeconds(TimeSpan span);
    /// "4:07", of the span's minutes and seconds alone.
    static std::string ConvertTimeSpanToMinuteSecondsWithoutText(TimeSpan span);

    /// One of `startNumber`, `startNumber + interval` and so on up to `endNumber`.
    static int RandomRoundNumbers(int startNumber, int endNumber, int interval);
    /// The single-byte characters of the input in random order.
    static std::string Shuffle(std::string input);

    static std::string GetFirstName(std::string_view displayName);

    static std::string PictureAddress(std::string_view facebookId, std::string_view size);
    /// Downloads a player's picture, `size` pixels square, into the object's `Image`. The image keeps what it
    /// shows when no picture arrives.
    static Routine getFBPicture(std::string facebookId, Handle<Object> imgObjectToLoad, std::string size);
};

}  // namespace tumbra
