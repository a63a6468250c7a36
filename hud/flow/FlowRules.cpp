#include "hud/flow/FlowRules.h"

#include <algorithm>
#include <array>

namespace tumbra {
namespace {

constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// A brick left of `below` flies to `left`, one right of `above` to `right`.
struct Funnel {
    float below, left, above, right;
};
constexpr std::array<Funnel, 4> kFunnelByWidth{
    {{1, 1, 6, 6}, {1.5f, 1.5f, 5.5f, 5.5f}, {1.5f, 2, 5.5f, 5}, {2, 2.5f, 5.5f, 4.5f}}};

struct Band {
    float above = 0;  ///< The share of the high score.
    Verdict verdict;
};
constexpr Verdict kNewBest{"GameOverBeatHighScore_", 2};
/// The score fell short of the best, or equalled it.
constexpr std::array<Band, 3> kShortOfTheBest{{{0.9f, {"GameOverHighScore90Percent_", 3}},
                                               {0.5f, {"GameOverHighScore60Percent_", 4}},
                                               {0.2f, {"GameOverHighScore20Percent_", 3}}}};
constexpr Verdict kFallBack{"GameOverFallBack_", 4};

}  // namespace

std::string LowerCase(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), ToLower);
    return lowered;
}

std::string TitleCase(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        std::string word(text.substr(0, std::min(text.find(' '), text.size() - 1) + 1));
        text.remove_prefix(word.size());
        if (std::ranges::any_of(word, IsLower)) word = LowerCase(word);
        if (IsLower(word.front())) word.front() = static_cast<char>(word.front() - 'a' + 'A');
        result += word;
    }
    return result;
}

float CrashTargetX(int width, float x) {
    if (width < 1 || width > std::ssize(kFunnelByWidth)) return 0;
    const Funnel& funnel = kFunnelByWidth[static_cast<std::size_t>(width - 1)];
    if (x < funnel.below) return funnel.left;
    return x > funnel.above ? funnel.right : x;
}

Verdict RateScore(const GameResult& result) {
    if (result.newBest) return kNewBest;
    // A mode without a best has nothing to measure against, and a score above a best that it may not replace
    // was not close to it.
    if (!result.best || *result.best <= 0 || result.score <= 0 || result.score > *result.best)
        return kFallBack;
    const float rating = static_cast<float>(result.score) / static_cast<float>(*result.best);
    const auto band =
        std::ranges::find_if(kShortOfTheBest, [&](const Band& any) { return rating > any.above; });
    return band == kShortOfTheBest.end() ? kFallBack : band->verdict;
}

std::string TitleOf(std::string_view message) {
    // Chinese ends its exclamations with the full-width mark.
    constexpr std::array<std::string_view, 2> kMarks{"!", "！"};
    std::size_t end = std::string_view::npos;
    for (const std::string_view mark : kMarks) {
        const std::size_t at = message.find(mark);
        if (at != std::string_view::npos) end = std::min(end, at + mark.size());
    }
    return end == std::string_view::npos ? std::string() : std::string(message.substr(0, end));
}

}  // namespace tumbra
