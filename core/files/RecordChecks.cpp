/*
 * Judges records that have just been decoded, before the game gets them. The `FindFlaw` overloads
 * stop at the first fault and return its text, which RecordFile.cpp turns into an exception.
 * `ResetUnknownLooks` repairs a profile in place instead and rejects nothing.
 */
#include "core/files/RecordChecks.h"

#include <algorithm>
#include <limits>
#include <set>

#include "boosters/inventory/Booster.h"
#include "core/state/GameInProgress.h"
#include "core/state/UserPref.h"

namespace tumbra {
namespace {

/// Far beyond any game, and low enough that the ids made from it cannot overflow.
constexpr int kHighestBrickCounter = std::numeric_limits<int>::max() / (2 * kWidestBrick);

bool IsIndex(int index, int count) {
    return index >= 0 && index < count;
}

/// Whether every id covers one run of cells, exactly as wide as the id says.
bool HasWholeBricks(const BoardMatrix& board) {
    // Placing every brick anew and comparing the boards finds runs of the wrong length: an id for
    // three cells that fills only two gives `rebuilt` a cell that `board` lacks.
    BoardMatrix rebuilt;
    std::set<int> seen;
    for (const PlacedBrick& brick : board.Bricks()) {
        // Tested before `Place`, so a brick that runs past the right edge is never placed. The set
        // catches an id that turns up a second time.
        if (brick.id < 0 || brick.End() > Constants::boardWidth || !seen.insert(brick.id).second)
            return false;
        if (rebuilt.At(brick.row, brick.column) != 0) return false;
        rebuilt.Place(brick);
    }
    return rebuilt == board;
}

}  // namespace

std::optional<std::string_view> FindFlaw(const GameBoosters& boosters) {
    for (const BoosterName name : EnumTableOf(BoosterName{}).values) {
        const auto isOfKind = [name](const Booster& booster) { return booster.BoosterName == name; };
        // An empty list fails at the first kind, since `none_of` holds for an empty range.
        if (std::none_of(boosters.BoosterList.begin(), boosters.BoosterList.end(), isOfKind))
            return "a kind of booster is missing";
    }
    return std::nullopt;
}

std::optional<std::string_view> FindFlaw(const GameInProgress& game) {
    if (!IsIndex(game.BrickIdCounter, kHighestBrickCounter)) return "the brick counter is out of range";
    if (!HasWholeBricks(game.boardMatrix)) return "a brick is broken";
    for (const PlacedBrick& brick : game.boardMatrix.Bricks()) {
        // Checked in this direction only: a feature without a brick on the board passes, though
        // its colour is still tested below.
        if (!game.CurrentLevelBrickFeatureList.contains(brick.id)) return "a brick has no feature";
    }
    for (const auto& [id, feature] : game.CurrentLevelBrickFeatureList) {
        if (!IsIndex(feature.BrickColorId, Constants::kColorCount)) return "a colour is out of range";
    }
    for (const std::vector<int>& row : game.NextVirtualRowQueue) {
        for (const int width : row) {
            // Widths run from 0, a gap, up to and including `kWidestBrick`, hence the count of one
            // more.
            if (!IsIndex(width, kWidestBrick + 1)) return "a waiting brick has an impossible width";
        }
    }
    return std::nullopt;
}

void ResetUnknownLooks(UserPref& profile) {
    const auto reset = [](int& index, int count) {
        // Written through the reference, so an unknown mask in the unlocked list becomes 0 and the
        // list keeps its length.
        if (!IsIndex(index, count)) index = 0;
    };
    reset(profile.selectedSkinIndex, Constants::kSkinCount);
    reset(profile.selectedSkinIndex_PreviousSelection, Constants::kSkinCount);
    reset(profile.ShamanMaskIndex, Constants::kMaskCount);
    for (int& index : profile.ShamanMaskIndexesUnlocked)
        reset(index, Constants::kMaskCount);
}

}  // namespace tumbra
