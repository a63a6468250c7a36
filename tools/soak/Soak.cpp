#include "tools/soak/Soak.h"

#include <iostream>

#include <fmt/format.h>

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "progression/themes/WinterRules.h"
#include "tools/drive/ScreenQueries.h"
#include "tools/soak/SoakChecks.h"
#include "tools/soak/SoakFigures.h"
#include "tools/soak/SoakInput.h"

namespace tumbra {
namespace {

/// Inputs in a row that leave no brick to move before the game counts as stuck.
constexpr int kStuckInputs = 600;
/// A game that lasts longer than this is ended by the next one.
constexpr int kMostInputsPerGame = 2000;
/// Of a hundred taps, how many are repeated at once.
constexpr int kDoubleTaps = 15;

std::string JoinNames(const auto& list, const auto& nameOf) {
    std::string text;
    for (const auto& entry : list) {
        text += (text.empty() ? "" : ",") + std::string(nameOf(entry));
    }
    return text;
}

std::string ScreenSummary() {
    std::string text = "the buttons within reach:";
    for (const ScreenElement& button : ReachableButtons()) {
        text += " " + button.path;
    }
    return text;
}

}  // namespace

Soak::Soak(Driver& driver, SoakSettings settings)
    : driver_(driver), settings_(std::move(settings)), random_(settings_.seed, 1) {
    if (!settings_.script.empty()) script_.open(settings_.script);
}

void Soak::Run() {
    for (game_ = 0; game_ < settings_.games; ++game_) {
        PlayGame(game_);
        PrintFigures(game_);
    }
}

void Soak::PlayGame(int game) {
    steps_.clear();
    const std::string& theme = settings_.themes.at(game / settings_.modes.size() % settings_.themes.size());
    const bool winter = theme == "winter";
    // Winter is played only where it is open, so the soak opens it as for a profile from before it.
    if (winter)
        Do(fmt::format("profile WinterVersionUnlocked_BackwardCompatibility {}", kStartedBeforeWinter));
    Do(fmt::format("profile CurrentActiveTheme \"{}\"", winter ? "winter" : ""));
    Do(fmt::format("play {}", NameOf(settings_.modes.at(game % settings_.modes.size()))));

    endScore_.reset();
    figures_.clear();
    int sincePlayable = 0;
    for (int input = 0; input < kMostInputsPerGame; ++input) {
        const std::string line = NextInput(random_);
        Do(line);
        if (line.starts_with("tap ") && random_.Int(0, 100) < kDoubleTaps) Do(line);

        // The first settled board of each game is where the figures of one game compare with those of
        // another.
        if (figures_.empty() && HasSettledBoard()) figures_ = DescribeFigures();
        if (!endScore_ && IsLevelOver()) endScore_ = GameData::SingleInstance().CurrentScore;
        sincePlayable = IsPlayable() ? 0 : sincePlayable + 1;
        if (endScore_ && sincePlayable == 0) return;
        if (sincePlayable > kStuckInputs) {
            Fail(fmt::format("no input has led back to a playable game for {} inputs; {}", kStuckInputs,
                             ScreenSummary()));
        }
    }
}

void Soak::Do(const std::string& line) {
    steps_.push_back(line);
    if (script_.is_open()) script_ << line << std::endl;
    try {
        // A tap that misses or a drag of an empty cell is the player's mistake, not the game's.
        driver_.Execute(line);
    } catch (const std::exception& error) {
        Fail(fmt::format("'{}' threw: {}", line, error.what()));
    }
    Check();
}

void Soak::Check() {
    const bool settled = HasSettledBoard();
    const bool hasJustSettled = settled && !wasSettled_;
    wasSettled_ = settled;
    if (const std::optional<std::string> fault = FindFault(driver_, hasJustSettled)) Fail(*fault);
}

void Soak::PrintFigures(int game) {
    const std::string end = endScore_ ? fmt::format("ended at {} points", *endScore_) : "cut short";
    fmt::print("game {}: {} inputs, {}; at its first settled board: {}\n", game, steps_.size(), end,
               figures_.empty() ? "none" : figures_);
    std::fflush(stdout);
}

void Soak::Fail(const std::string& fault) {
    const Vec2 size = driver_.GetHost().ScreenSize();
    std::string report = fmt::format(
        "{}\n\nin game {}; to see it again:\n  tumbra-soak --seed {} --games {} --modes {} --themes {} "
        "--size {}x{}\n"
        "the steps of that game, for tumbra-drive after those of the games before it:\n",
        fault, game_, settings_.seed, game_ + 1,
        JoinNames(settings_.modes, [](GameModeEnum mode) { return NameOf(mode); }),
        JoinNames(settings_.themes, [](const std::string& theme) { return theme; }), size.x, size.y);
    for (const std::string& step : steps_) {
        report += "  " + step + "\n";
    }
    throw SoakFailure(report);
}

}  // namespace tumbra
