#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/state/BoardMatrix.h"
#include "core/state/BrickFeature.h"
#include "progression/presents/PresentObject.h"

namespace tumbra {

/// The row generator's waiting rows, oldest first: brick widths from left to right, 0 for an empty cell.
using RowQueue = std::deque<std::vector<int>>;

/// An unfinished game, as the saved-game file holds it.
struct GameInProgress {
    int CurrentLevelNo = 0;
    int CurrentScore = 0;
    int BrickIdCounter = 0;
    BoardMatrix boardMatrix;
    StoredBrickFeatures CurrentLevelBrickFeatureList;
    RowQueue NextVirtualRowQueue;
    int RevivalsUsedInThisGame = 0;
    std::optional<PresentObject> presentObject;
    std::string activeTheme;
    int ShamanSkillCurrentProgress = 0;
    int NumberOfCurrentSuggestion = 0;
    /// Always 0.
    int UsedBoosters = 0;

    bool operator==(const GameInProgress&) const = default;
};

}  // namespace tumbra
