// How bricks leave the board: full rows, and the chains of blowing bricks.

#include <algorithm>

#include "boosters/winter/ThemeAnimation.h"
#include "core/animation/Anim.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameEngine.h"
#include "core/board/GameLogic.h"
#include "core/levels/LevelManager.h"
#include "core/score/ScoreManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"
#include "hud/GUIManager.h"
#include "platform/Analytics.h"
#include "progression/skins/SkinManager.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

// Cells are centred on whole numbers, so a board of 8 columns would have its middle at 3.5.
constexpr float kBoardMiddleX = (Constants::boardWidth - 1) / 2.0f;
constexpr float kHighlightDepth = -5;
/// All the bolts of a chain fall within this time.
constexpr float kThunderSeconds = 0.3f;

// A brick of a full row.
constexpr float kBurstWidthPerCell = 30;
constexpr float kBurstDepth = -2;
// Sideways only.
constexpr Vec3 kShake{0.4f, 0, 0};
constexpr float kShakeSeconds = 0.3f;

// A brick of a chain.
constexpr float kCrackleWidthPerCell = 0.25f;
constexpr Vec3 kSwell{0, 0.1f, 0};
constexpr Color kScorched{0.5f, 0.5f, 0.5f, 1};
constexpr float kBurnSeconds = 0.7f;

void HighlightRow(int row) {
    AnimTimingManager& animations = AnimTimingManager::SingleInstance();
    animations.AddBoosterAnimation(AnimTypeEnum::HighlightRow);
    Instantiate(CurrentSkin().GetRowHighlightEffect(),
                {.position = Vec3(kBoardMiddleX, row, kHighlightDepth)});
    SoundTrigger::Instance().PlayDestroyRow();
    // Taken off again within the same call, so this entry doesn't hold the board while the effect
    // plays.
    animations.RemoveBoosterAnimation(AnimTypeEnum::HighlightRow);
}

/// The row's bricks that have a feature.
std::vector<PlacedBrick> KnownBricksInRow(int row) {
    GameData& data = GameData::SingleInstance();
    std::vector<PlacedBrick> bricks = data.boardMatrix.BricksInRow(row);
    // Callers look features up with `at`, which throws for an unknown id, so bricks without one
    // are logged and left out here.
    std::erase_if(bricks, [&](const PlacedBrick& brick) {
        if (data.FindFeature(brick.id)) return false;
        Log::Error("BrickFeature is null for brickID: {}i,j: {},{}", brick.id, row, brick.column);
        return true;
    });
    return bricks;
}

void Score(Vec2 leftCell, int width, int factor, const BrickFeature& feature) {
    ScoreManager::SingleInstance().SetScore(leftCell.x, leftCell.y, width, factor, feature.BrickColor);
}

// Steps back from the brick's middle to its left cell, which is what `Score` expects: a middle of
// 4.5 and a width of 4 give column 3.
void ScoreBlownBrick(const BlownNeighbor& blown, int factor, const BrickFeature& feature) {
    const int width = BrickWidth(blown.BrickId);
    Score(blown.GetMiddlePoint() - Vec2(static_cast<float>(width - 1) / 2, 0), width, factor, feature);
}

// Doesn't guard against paying twice. `PayRewardOnce` does that for full rows, and
// `RemoveOneBlowingBrick` meets each brick of its chain once.
void PayReward(int brickId, const BrickFeature& feature) {
    if (feature.BrickType == BrickTypeEnum::Bonus) ScoreManager::SingleInstance().SetEarnedGem(brickId);
    if (feature.BrickType == BrickTypeEnum::Present)
        ScoreManager::SingleInstance().SetEarnedPresentBlock(brickId);
}

void ShowScoreAndCheckLevel() {
    GUIManager::SingleInstance().writeCurrentScoreToGUI();
    LevelManager::SingleInstance().CheckLevelUp();
}

// Frees the object and hands the id to `GameLogic` through `frozenBlockIdQueue`, at most once. The
// id is queued even if the object is missing.
void Thaw(int brickId) {
    if (const Handle<Object> object = FindBrickObject(brickId)) {
        object->Get<ThemeAnimation>().UnFreezeMe();
    } else {
        Log::Error("Frozen Game Object cannot be found..");
    }
    std::deque<int>& thawed = GameLogic::SingleInstance().frozenBlockIdQueue;
    if (std::ranges::find(thawed, brickId) == thawed.end()) thawed.push_back(brickId);
}

void CastThunders(const BlowingChain& chain) {
    for (std::size_t index = 0; index < chain.size(); ++index) {
        // Spreads the bolts evenly in chain order: three of them get 0, 0.1 and 0.2 seconds. An
        // empty chain never gets as far as the division.
        chain[index].CastThunder(kThunderSeconds * static_cast<float>(index) /
                                 static_cast<float>(chain.size()));
    }
}

void QueueBurst(Object& object, const AnimType& entry) {
    // The object's x scale is its width in cells, so a brick of width 2 gets a burst of 60.
    Anim::QueueEffect(object, EffectTypeEnum::RowDestroy, object.LocalScale().x * kBurstWidthPerCell,
                      {Vec2(object.Position()), kBurstDepth});
    Anim::QueueTween(object, entry, TweenCommand::ShakePosition,
                     {.amount = kShake, .options = {.time = kShakeSeconds, .ease = Ease::OutBounce}});
}

// Both the scale and the colour are passed, but the command decides which one counts: blowing
// bricks grow a little taller, the others darken.
void QueueBurn(Object& object, const AnimType& entry, bool isBlowing) {
    Anim::QueueEffect(object, EffectTypeEnum::ElectricGroundBlowing,
                      object.LocalScale().x * kCrackleWidthPerCell);
    // The tint takes in the children, because a brick's picture is on one of them.
    Anim::QueueTween(
        object, entry, isBlowing ? TweenCommand::ScaleTo : TweenCommand::ColorTo,
        {.amount = object.LocalScale() + kSwell, .color = kScorched, .options = {.time = kBurnSeconds}});
}

}  // namespace

// Takes the full rows from the bottom up. `ClearFullRow` scores a row, empties the cells of its
// ordinary bricks and adds to the chains; only after the last row do the chained bricks lose their
// cells and all removed bricks get their animations. The three containers describe one pass, so
// they are emptied first. Without a full row nothing changes and the result is false.
bool GameEngine::DestroyBricks() {
    brickListInRow.clear();
    blownNeighborsToBeRemoved.clear();
    brickIdFeaturesProcessed.clear();

    BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    bool found = false;
    for (int row = 0; row < Constants::boardHeight; ++row) {
        if (!board.IsRowFull(row)) continue;
        ClearFullRow(row);
        found = true;
    }

    // Chained bricks have kept their cells until now, so that every row they fill still counts as full.
    for (const BlownNeighbor& blown : blownNeighborsToBeRemoved) {
        // A frozen brick of a chain leaves the board here too, whereas `RemoveOneBlowingBrick`
        // lets it stay.
        board.Remove(blown.BrickId);
        removeABrick(blown.BrickId, &blown);
    }
    for (const int id : brickListInRow) {
        removeABrick(id, nullptr);
    }
    return found;
}

// Each full row moves the combo one step on, also within one pass: from 0, two full rows count 1
// and 2. The step is stored in `GameData` and so carries over to the next pass.
void GameEngine::ClearFullRow(int row) {
    GameData& data = GameData::SingleInstance();
    const int multiplier = NextComboMultiplier(data.CurrentBonusMultiplier);
    if (multiplier > 1) ScoreManager::SingleInstance().PopBonusMultiplierAnimation(multiplier);
    data.CurrentBonusMultiplier = multiplier;
    HighlightRow(row);
    // The factor joins combo and level: a multiplier that goes from 2 to 4 at level 3 gives 12.
    GatherBricksToBeRemoved(row, multiplier * data.CurrentLevelItem.LevelNo);
}

void GameEngine::GatherBricksToBeRemoved(int row, int factor) {
    // Since the level is part of the factor, level 1 gets here from the second row of a combo on,
    // and level 2 with the first row already.
    if (factor > 1) GameLogic::SingleInstance().ProcessFrozenBlocksFromQueue();

    const GameData& data = GameData::SingleInstance();
    const BrickFeatures& features = data.CurrentLevelBrickFeatureList;
    // A copy of the row, so the loops below aren't disturbed when `TakeFromFullRow` empties cells.
    const std::vector<PlacedBrick> bricks = KnownBricksInRow(row);
    // All of the row's chains are gathered before any of its cells are emptied. `SpreadBlast`
    // reads the board, so it would miss a neighbour that had already been taken off.
    for (const PlacedBrick& brick : bricks) {
        if (features.at(brick.id).BrickType != BrickTypeEnum::Blowing) continue;
        GatherBlownBricks(data.boardMatrix, features, brick, blownNeighborsToBeRemoved);
    }
    for (const PlacedBrick& brick : bricks) {
        TakeFromFullRow(brick, features.at(brick.id), factor);
    }
    StrikeGatheredChains(factor);
    ShowScoreAndCheckLevel();
}

// A frozen brick thaws and keeps its cells, a blowing one waits in its chain for the end of the
// pass, and any other loses its cells now. All of them score.
void GameEngine::TakeFromFullRow(const PlacedBrick& brick, const BrickFeature& feature, int factor) {
    if (feature.IsFrozen()) {
        ThawOnce(brick.id);
    } else if (feature.BrickType != BrickTypeEnum::Blowing) {
        GameData::SingleInstance().boardMatrix.Remove(brick.id);
        // No brick gets into both lists, which would animate its removal twice. Chains of this row
        // are complete by now, and those of later rows find its cells empty.
        if (!IsInChain(blownNeighborsToBeRemoved, brick.id)) brickListInRow.push_back(brick.id);
    }
    Score(Vec2(brick.column, brick.row), brick.Width(), factor, feature);
    PayRewardOnce(brick.id, feature);
}

// Every full row strikes all the chains gathered so far, so their bricks may score more than once.
void GameEngine::StrikeGatheredChains(int factor) {
    for (const BlownNeighbor& blown : blownNeighborsToBeRemoved) {
        const BrickFeature* feature = GameData::SingleInstance().FindFeature(blown.BrickId);
        // `SpreadBlast` also enters bricks that have no feature, as ordinary ones.
        if (!feature) continue;
        // Blowing bricks score only as part of a full row, in `TakeFromFullRow`, and not for being
        // hit.
        if (feature->BrickType != BrickTypeEnum::Blowing) ScoreBlownBrick(blown, factor, *feature);
        PayRewardOnce(blown.BrickId, *feature);
        if (feature->IsFrozen()) ThawOnce(blown.BrickId);
    }
    CastThunders(blownNeighborsToBeRemoved);
}

void GameEngine::PayRewardOnce(int brickId, const BrickFeature& feature) {
    const bool isBonus = feature.BrickType == BrickTypeEnum::Bonus;
    // Leaves before the id is noted. `ThawOnce` uses the same set, so a frozen ordinary brick that
    // was noted here could no longer thaw in this pass.
    if (!isBonus && feature.BrickType != BrickTypeEnum::Present) return;
    // `insert` reports false for an id that is in the set already, as when a brick is struck both
    // by its row and by a chain.
    if (!brickIdFeaturesProcessed.insert(brickId).second) return;

    PayReward(brickId, feature);
    if (isBonus) {
        SoundTrigger::Instance().PlayGemsEarned();
    } else {
        Log::Info("SetEarnedPresentBlock called for id : {}", brickId);
    }
}

// Shares its set with `PayRewardOnce`, so in one pass a brick gets either its thaw or its reward,
// whichever is asked for first.
void GameEngine::ThawOnce(int brickId) {
    if (!brickIdFeaturesProcessed.insert(brickId).second) return;
    Log::Info("Frozen block : {} feature reverting to normal", brickId);
    Thaw(brickId);
}

// Works on a chain of its own and leaves the fields of the clearing pass alone. The chain is
// complete before the first cell is emptied, so each brick can be finished in a single loop. If
// the id isn't on the board, the chain stays empty and only the score display and the level check
// run.
void GameEngine::RemoveOneBlowingBrick(int brickId) {
    Log::Info("RemoveOneBlowingBrick brickId{}", brickId);
    GameData& data = GameData::SingleInstance();
    BlowingChain neighborBricks;
    if (const std::optional<PlacedBrick> source = data.boardMatrix.Find(brickId)) {
        GatherBlownBricks(data.boardMatrix, data.CurrentLevelBrickFeatureList, *source, neighborBricks);
    }

    CastThunders(neighborBricks);
    for (const BlownNeighbor& blown : neighborBricks) {
        const BrickFeature* feature = data.FindFeature(blown.BrickId);
        // The electrified brick itself scores its width alone; other blowing bricks of its chain score
        // nothing.
        if (feature && (blown.BrickId == brickId || feature->BrickType != BrickTypeEnum::Blowing)) {
            Log::Info("Charger scores row {} column {}, width {}, factor 1", blown.Ypos, blown.Xpos,
                      BrickWidth(blown.BrickId));
            // Factor 1 leaves out both combo and level.
            ScoreBlownBrick(blown, 1, *feature);
            PayReward(blown.BrickId, *feature);
        }
        if (feature && feature->IsFrozen()) {
            Thaw(blown.BrickId);
        } else {
            // Bricks without a feature come here too: they go without a score.
            data.boardMatrix.Remove(blown.BrickId);
            removeABrick(blown.BrickId, &blown);
        }
    }
    ShowScoreAndCheckLevel();
}

// Queues the farewell animation only; cells and feature are left as they are. With a neighbour
// entry the brick burns, with null it bursts. A missing object is reported and the rest is
// skipped.
void GameEngine::removeABrick(int brickId, const BlownNeighbor* blownNeighbor) {
    const Handle<Object> object = FindBrickObject(brickId);
    if (!object) {
        Service<platform::Metrics>().ErrorEvent(
            platform::Metrics::Severity::Debug,
            fmt::format(
                "remove a brick exception:removeABrick Exception, brickId: {}, gameobject is null?True, "
                "blownNeighbor is null?{}\n Ex:the brick has no object",
                brickId, blownNeighbor ? "False" : "True"));
        return;
    }
    const AnimType entry{brickId, AnimTypeEnum::DestroyRow};
    if (blownNeighbor) {
        QueueBurn(*object, entry, blownNeighbor->BrickType == BrickTypeEnum::Blowing);
    } else {
        QueueBurst(*object, entry);
    }
    QxAdjust::inst().RemoveBrick(brickId);
}

}  // namespace tumbra
