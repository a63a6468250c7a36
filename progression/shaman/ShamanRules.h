#pragma once

#include <optional>
#include <vector>

#include "core/state/BoardMatrix.h"
#include "core/state/BrickFeature.h"

namespace tumbra {

/// How many moves fill the power.
int MovesForShamanPower(int rank);

/// The ids of the normal bricks from the top row down, left to right. The power prefers the large ones.
struct ShamanTargets {
    std::vector<int> large;
    std::vector<int> small;
};

ShamanTargets FindShamanTargets(const BoardMatrix& board, const BrickFeatures& features);

/// The mask that a rank-up gives: the one after the highest that is owned. Gaps below it are not filled.
std::optional<int> NextRewardMask(const std::vector<int>& owned, int maskCount);

}  // namespace tumbra
