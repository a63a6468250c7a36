/*
 * Turns random draws into lines of the driver's language. NextInput picks the kind of input by
 * fixed shares, and the helpers then look at the live game to fill in a button or a move. The line
 * before must therefore have been executed first. All chance comes from the generator passed in,
 * so a run can be repeated from its seed as long as the order of the draws stays the same.
 */
#include "tools/soak/SoakInput.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "core/state/GameData.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/ScreenQueries.h"
#include "tools/soak/SoakChecks.h"

namespace tumbra {
namespace {

/// Out of a thousand inputs. What is left over is a drag.
constexpr int kTaps = 250;
constexpr int kBacks = 40;
constexpr int kWaits = 60;
constexpr int kLanguages = 8;
constexpr int kSkips = 8;
constexpr int kSwitches = 8;
constexpr int kRelaunches = 3;
// The shares above add up to 377, which leaves 623 of a thousand inputs to drags.
constexpr int kOutOf = 1000;

/// Of a hundred drags, how many clear a row where one can.
constexpr int kSkill = 25;
constexpr float kLongestWait = 3;
constexpr float kSettlingWait = 0.25f;
constexpr int kLongestSkipHours = 60;

constexpr std::array kLanguageNames{"English", "Chinese", "Arabic"};

struct Switch {
    std::string_view key;
    std::array<std::string_view, 2> values;
};
constexpr std::array kSwitchValues{
    Switch{"online", {"false", "true"}},        Switch{"store.fail", {"true", "false"}},
    Switch{"ads.nofill", {"true", "false"}},    Switch{"ads1.fail", {"true", "false"}},
    Switch{"ads2.showfail", {"true", "false"}}, Switch{"signin.placeholder", {"true", "false"}},
    Switch{"login.fail", {"true", "false"}},    Switch{"leaderboard.friends", {"false", "true"}},
    Switch{"store.delay", {"2", "0.06"}},       Switch{"remote.fail", {"true", "false"}},
};

std::string Tap(platform::Random& random) {
    const std::vector<ScreenElement> buttons = ReachableButtons();
    // With nothing to tap, time has to pass for the game to move on; there is also nothing to pick
    // from.
    if (buttons.empty()) return "wait 0.5";
    return "tap " + random.Pick(buttons).path;
}

std::string Drag(platform::Random& random) {
    // A player who means to drag waits for the board to settle, and gets what covers it out of the way.
    if (HasSettledBoard() && !IsPlayable()) return random.Int(0, 2) == 0 ? "back" : Tap(random);
    if (HasBusyBoard()) return fmt::format("wait {}", kSettlingWait);
    // Here there is no game on screen or its level is over, so a tap on some button is the way
    // onward.
    if (!IsPlayable()) return Tap(random);
    const bool seeksClears = random.Int(0, 100) < kSkill;
    const auto move = PickMove(GameData::SingleInstance().boardMatrix, seeksClears, random);
    // The search may come back without a move; a tap keeps the input going.
    if (!move) return Tap(random);
    return fmt::format("drag {} {} {}", move->row, move->column, move->cells);
}

std::string Flip(platform::Random& random) {
    const Switch& flip = random.Pick(kSwitchValues);
    // The value is drawn without regard to the present one, so a flip may change nothing. Int has
    // to leave out its upper bound, or the index 2 would throw.
    return fmt::format("sandbox {} {}", flip.key, flip.values.at(random.Int(0, 2)));
}

}  // namespace

std::string NextInput(platform::Random& random) {
    int roll = random.Int(0, kOutOf);
    // Each call takes its share off the roll and tells whether the roll fell inside it. A roll of
    // 270 leaves 20 after the taps, then -20 after the backs, so it becomes 'back'. Since the roll
    // changes, each share may be asked for only once.
    const auto within = [&roll](int share) { return (roll -= share) < 0; };
    if (within(kTaps)) return Tap(random);
    if (within(kBacks)) return "back";
    if (within(kWaits)) return fmt::format("wait {:.2f}", random.Float(0, kLongestWait));
    if (within(kLanguages)) return fmt::format("language {}", random.Pick(kLanguageNames));
    // Draws whole hours and passes seconds: 24 becomes 'skip 86400'.
    if (within(kSkips)) return fmt::format("skip {}", random.Int(1, kLongestSkipHours) * 3600);
    if (within(kSwitches)) return Flip(random);
    if (within(kRelaunches)) return "relaunch";
    return Drag(random);
}

}  // namespace tumbra
