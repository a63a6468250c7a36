/*
 * Judges the state of the running game for the soak. FindFault returns the first thing wrong that
 * it meets, while the predicates combine the level's end, the presence of a game and whether its
 * bricks can be dragged. The soak uses them to tell when a board has just settled, and the choice
 * of input to decide between dragging, tapping and waiting.
 */
#include "tools/soak/SoakChecks.h"

#include <fmt/format.h>

#include "boosters/inventory/Booster.h"
#include "core/SingletonManager.h"
#include "core/board/GameLogic.h"
#include "core/input/FingerManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/base/Strings.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/ScreenQueries.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {
namespace {

std::optional<std::string> FindMarkerText() {
    const std::string missing = LocalizationService::MissingMarker("");
    // Cutting the last character leaves the marker's start, which is found whatever key follows
    // it. This relies on the key standing just before one closing character. The view points into
    // the string above, which must outlive it.
    const std::string_view missingStart = std::string_view(missing).substr(0, missing.size() - 1);
    for (const ScreenElement& text : VisibleTexts()) {
        if (text.text.find(missingStart) != std::string::npos ||
            text.text.find(LocalizationService::kEmptyMarker) != std::string::npos) {
            return fmt::format("{} shows '{}'", text.path, text.text);
        }
    }
    return std::nullopt;
}

// Zero is a valid holding; only a value below it is reported, gems before boosters.
std::optional<std::string> FindNegativeHolding() {
    const int gems = CurrentProfile().Gems;
    if (gems < 0) return fmt::format("the player has {} gems", gems);
    for (const Booster& booster : GameData::SingleInstance().CurrentGameBoosters.BoosterList) {
        if (booster.Count < 0)
            return fmt::format("the player has {} of {}", booster.Count, NameOf(booster.BoosterName));
    }
    return std::nullopt;
}

}  // namespace

bool IsLevelOver() {
    return GameLogic::SingleInstance().levelOver.has_value();
}

bool HasSettledBoard() {
    // Main is tested first, so the finger manager is not asked when there is no game.
    return SingletonManager::Instance().Main() && FingerManager::SingleInstance().CanDrag();
}

// Never true together with HasSettledBoard, but both are false when there is no game, or when the
// level is over and nothing can be dragged.
bool HasBusyBoard() {
    return SingletonManager::Instance().Main() && !IsLevelOver() &&
           !FingerManager::SingleInstance().CanDrag();
}

bool IsPlayable() {
    return CanDragBricks() && !IsLevelOver();
}

// The order decides which fault is named when several hold at once.
std::optional<std::string> FindFault(const Driver& driver, bool boardHasSettled) {
    if (driver.Errors() > 0) return fmt::format("the engine caught {} errors; see the log", driver.Errors());
    if (auto marker = FindMarkerText()) return marker;
    if (auto negative = FindNegativeHolding()) return negative;
    if (!boardHasSettled) return std::nullopt;
    const std::vector<std::string> faults = BoardFaults();
    if (faults.empty()) return std::nullopt;
    // Unlike the checks above, this one gathers all that it finds, since one misplaced brick may
    // show up in several lines.
    std::string text = "the board disagrees with its objects:";
    for (const std::string& fault : faults) {
        text += "\n  " + fault;
    }
    return text;
}

}  // namespace tumbra
