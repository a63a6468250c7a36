#pragma once

#include <string>
#include <string_view>

#include "core/score/GameResult.h"

// The rules of a game's opening and end that need no scene.

namespace tumbra {

/// Capitalises each word and lowers the rest of it; a word wholly in capitals stays. Only Latin letters have
/// a case here.
std::string TitleCase(std::string_view text);
std::string LowerCase(std::string_view text);

/// Where a brick of that width flies to be eaten: as it stands, unless it would stick out of the mouth.
float CrashTargetX(int width, float x);

/// The texts that comment on a result have the keys `prefix` + 0 up to `prefix` + `variants` - 1.
struct Verdict {
    std::string_view prefix;
    int variants = 0;
};
/// Only a new best that was stored is praised as one.
Verdict RateScore(const GameResult& result);

/// A message up to and including its first "!", or nothing.
std::string TitleOf(std::string_view message);

}  // namespace tumbra
