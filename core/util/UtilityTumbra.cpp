/*
 * Gathers stateless helpers for countdown texts, random picks, player names and profile pictures.
 * The countdown methods split a span through SpanParts and mostly leave the wording to localised
 * formats. The random helpers draw from BoardRandom, so each call advances that generator. The
 * picture download is a routine that waits across frames.
 */
#include "core/util/UtilityTumbra.h"

#include <cctype>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "platform/Configuration.h"
#include "platform/Renderer.h"
#include "platform/Web.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

struct SpanParts {
    // Each division truncates and the remainder drops the larger units: 93784 seconds become 1
    // day, 2 hours, 3 minutes and 4 seconds. Days have no larger unit and are not wrapped.
    explicit SpanParts(TimeSpan span)
        : days(static_cast<int>(span / std::chrono::days(1))),
          hours(static_cast<int>(span / std::chrono::hours(1) % 24)),
          minutes(static_cast<int>(span / std::chrono::minutes(1) % 60)),
          seconds(static_cast<int>(span / std::chrono::seconds(1) % 60)) {}

    int days, hours, minutes, seconds;
};

/// Writes the number "00" as "0". The zeros of 100 are no such number.
std::string ShortenZeros(std::string text) {
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
    };
    for (std::size_t at = text.find("00"); at != std::string::npos; at = text.find("00", at + 1)) {
        // Erases one zero only if no digit touches the pair: "5h:00min" becomes "5h:0min", while
        // in "100" the leading 1 protects it.
        if ((at == 0 || !isDigit(at - 1)) && !isDigit(at + 2)) text.erase(at, 1);
    }
    return text;
}

}  // namespace

std::string UtilityTumbra::ConvertTimeSpanToDayHourMinute(TimeSpan span) {
    const SpanParts parts(span);
    const std::string text = parts.days >= 1 ? Localized("txt_DateTime", parts.days, parts.hours)
                                             : Localized("txt_DateTime2", parts.hours, parts.minutes);
    // Keeps a countdown with under a minute left from showing zero. The test must precede the
    // shortening, which would turn the text into "0h:0min", and the literal has to match the
    // localised format.
    return text == "0h:00min" ? "0h:01min" : ShortenZeros(text);
}

std::string UtilityTumbra::ConvertSecondsToUIFriendly(double seconds) {
    const int whole = static_cast<int>(seconds);
    // Exactly 3600 seconds is not above an hour and gives "60:00"; 3725 gives 1 hour and a rest of
    // 125, so "1:02:05".
    const int hours = seconds > kSecondsPerHour ? whole / kSecondsPerHour : 0;
    const int rest = whole - hours * kSecondsPerHour;
    const std::string text = fmt::format("{:02}:{:02}", rest / kSecondsPerMinute, rest % kSecondsPerMinute);
    return hours > 0 ? fmt::format("{}:{}", hours, text) : text;
}

std::string UtilityTumbra::ConvertTimeSpanToMinuteSeconds(TimeSpan span) {
    const SpanParts parts(span);
    // The units follow the language: written as Chinese characters alone they would be unreadable elsewhere.
    return Localized("txt_MinuteSeconds", parts.minutes, parts.seconds);
}

std::string UtilityTumbra::ConvertTimeSpanToMinuteSecondsWithoutText(TimeSpan span) {
    const SpanParts parts(span);
    return fmt::format("{}:{:02}", parts.minutes, parts.seconds);
}

int UtilityTumbra::RandomRoundNumbers(int startNumber, int endNumber, int interval) {
    // The upper bound of Int is exclusive, hence the + 1: 10 to 50 by 20 draws 0, 1 or 2 and gives
    // 10, 30 or 50. If the interval doesn't divide the range, the last value stays below the end.
    // The interval must not be zero.
    return startNumber + interval * BoardRandom().Int(0, (endNumber - startNumber) / interval + 1);
}

std::string UtilityTumbra::Shuffle(std::string input) {
    const int length = static_cast<int>(input.size());
    for (int i = 0; i < length; ++i) {
        // Picks from the positions not yet settled, i itself included, so a character may stay
        // where it is.
        std::swap(input[i], input[BoardRandom().Int(i, length)]);
    }
    return input;
}

std::string UtilityTumbra::GetFirstName(std::string_view displayName) {
    const std::string_view name = Trim(displayName);
    // Without a space, find returns npos and substr takes the whole name.
    return std::string(name.substr(0, name.find(' ')));
}

std::string UtilityTumbra::PictureAddress(std::string_view facebookId, std::string_view size) {
    return fmt::format("{0}{1}/picture?width={2}&height={2}",
                       Service<platform::Configuration>().Get("social.pictures"),
                       platform::EscapeUrl(facebookId), size);
}

// The parameters are taken by value because the routine outlives the call; references could dangle
// after the first wait.
Routine UtilityTumbra::getFBPicture(std::string facebookId, Handle<Object> imgObjectToLoad,
                                    std::string size) {
    Log::Info("Getting FB_Score picture");
    const std::shared_ptr<const platform::WebReply> reply =
        Service<platform::Web>().Get(PictureAddress(facebookId, size));
    while (!reply->isDone) {
        co_await NextFrame();
    }
    // Checked after the wait, since the object may have been destroyed while the download ran.
    if (!imgObjectToLoad || !reply->error.empty()) co_return;
    if (auto bitmap = Service<platform::Renderer>().DecodeImage(reply->bytes)) {
        imgObjectToLoad->Get<Image>().picture = Picture::FromBitmap(std::move(*bitmap));
    }
}

}  // namespace tumbra
