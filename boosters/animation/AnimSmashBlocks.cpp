/*
 * Splits wide ordinary bricks into smaller ones and lets a figure strike them one after another.
 * ExecuteAnimation picks the targets, and Smash changes the matrix and the features for all of
 * them at once, while each target's old object stays until its own strike. A running delay gives
 * every target its time slot: WaitAndExecuteReplace swaps the objects at the strike, and Wait ends
 * the booster after the last slot. What Smash writes and what the strike shows are tied together
 * by the brick ids.
 */
#include "boosters/animation/AnimSmashBlocks.h"

#include <map>

#include "boosters/animation/BoosterSteps.h"
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "platform/Analytics.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

using booster_steps::kFigureDepth;

constexpr BoosterName kSmasher = BoosterName::CleanBoard;
// The first flight begins at 1.5 + 0.5 = 2 seconds, and each target then takes 0.8 + 0.2 = 1
// second. With two targets the strikes fall at 2.8 and 3.8, and the figure leaves at 4.
constexpr float kLeadInSeconds = AnimSmashBlocks::timeInitial + AnimSmashBlocks::timeStarEffect;
constexpr float kSecondsPerTarget = AnimSmashBlocks::timeIntervalInterBrick + AnimSmashBlocks::timeOnBrick;

constexpr Vec3 kEntryPoint{2.87f, 6.78f, kFigureDepth};
constexpr Vec3 kEntryScale{0.6f, 0.6f, 1};
constexpr Vec3 kStrikeScale{0.2f, 0.2f, 1};
/// From the middle of a brick to where the figure strikes it from.
constexpr Vec3 kStrikeOffset{0.5f, 1.5f, kFigureDepth};

/// By the brick's width.
const std::map<int, std::vector<std::vector<int>>> kSplitPatterns{
    {4, {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {2, 2}, {1, 1, 1, 1}}},
    {3, {{1, 2}, {2, 1}, {1, 1, 1}}},
    {2, {{1, 1}}},
};

// The matrix supplies the width and the feature list the type; a brick without a feature is passed
// over.
std::vector<int> OrdinaryBricksFromWidth(int width) {
    GameData& data = GameData::SingleInstance();
    std::vector<int> ids;
    for (const PlacedBrick& brick : data.boardMatrix.Bricks()) {
        const BrickFeature* feature = data.FindFeature(brick.id);
        if (brick.Width() >= width && feature && feature->BrickType == BrickTypeEnum::Normal)
            ids.push_back(brick.id);
    }
    return ids;
}

void FlyIn(Object& smasher) {
    using Anim = AnimSmashBlocks;
    // The clip stays off during the entry, and WaitForAnimationStart turns it on at the end of the
    // lead-in.
    smasher.Get<ClipPlayer>().SetEnabled(false);
    smasher.Get<SmasherPrefab>().Effect_Softstar->SetActive(true);
    SoundTrigger::Instance().PlaySmasherBooster();
    tween::MoveTo(smasher, kEntryPoint, {.time = Anim::timeInitial});
    tween::ScaleTo(smasher, kEntryScale, {.time = Anim::timeInitial});
    // Runs alongside the first flight, from second 2 to 2.8, so the figure has its striking size
    // at the first hit.
    tween::ScaleTo(smasher, kStrikeScale, {.time = Anim::timeIntervalInterBrick, .delay = kLeadInSeconds});
    tween::RotateTo(smasher, 0, {.time = Anim::timeInitial, .delay = kLeadInSeconds});
}

std::string BoardText() {
    return GameLogic::SingleInstance().printMatrix("");
}

void ReportFailure(const std::string& trace, const std::string& startingBoard, const std::exception& error) {
    Service<platform::Metrics>().ErrorEvent(
        platform::Metrics::Severity::Error,
        fmt::format(
            "ERROR in Smasher AnimSmashBlocks Execution. LogBuilder output:{}\n\nStarting matrix\n{}\n"
            "Current matrix: {}\n:ex: {}",
            trace, startingBoard, BoardText(), error.what()));
    Log::Error("{}", error.what());
}

}  // namespace

void AnimSmashBlocks::ExecuteAnimation() {
    Log::Info("Smasher execute started");
    // The ids are fixed before any split. A piece of width 2 from a brick of width 4 is therefore
    // not struck again in the same use.
    const std::vector<int> targets = identifyTargetBlockIds();
    Log::Info("Target Block Ids:{}", DebugListInt(targets));
    if (targets.empty()) return booster_steps::ReportNoTarget("txt_SmasherError");

    booster_steps::Begin(kSmasher);
    Object& smasher = booster_steps::LaunchFigure(kSmasher, "btnBoosterSmashBlocks");
    FlyIn(smasher);
    booster_steps::Run(WaitForAnimationStart(kLeadInSeconds, smasher));

    // Taken before the first split, so that an error report can show the board before and after.
    const std::string startingBoard = BoardText();
    std::string trace;
    float delay = kLeadInSeconds;
    for (const int id : targets) {
        // An exception costs only its own target; the loop goes on with the next one. The trace is
        // shared, so a report also contains the steps of the targets before.
        try {
            Smash(id, delay, smasher, trace);
        } catch (const std::exception& error) {
            ReportFailure(trace, startingBoard, error);
        }
        // Advances after a failure too, so the later strikes keep their slots.
        delay += kSecondsPerTarget;
    }
    // The delay now stands at the end of the last slot, 0.2 seconds after its strike, so the
    // figure outlives all the routines that use it.
    booster_steps::Run(Wait(delay, smasher));
}

std::vector<int> AnimSmashBlocks::identifyTargetBlockIds() {
    std::vector<int> wide = OrdinaryBricksFromWidth(3);
    // The second search also asks for "at least" its width, but it runs only when nothing of width
    // 3 or more was found, so it yields width 2 alone.
    return wide.empty() ? OrdinaryBricksFromWidth(2) : wide;
}

std::vector<int> AnimSmashBlocks::getSmashedBlockPattern(int blockWidth) {
    const auto patterns = kSplitPatterns.find(blockWidth);
    // The widths in each pattern add up to the brick's width, and a new pattern must keep to this:
    // the pieces have to fill exactly the cells of the old brick.
    return patterns == kSplitPatterns.end() ? std::vector<int>() : BoardRandom().Pick(patterns->second);
}

std::string AnimSmashBlocks::DebugListInt(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        text += fmt::format("{},", id);
    }
    return text;
}

// Throws when the target cannot be located, before the matrix or the features are touched.
void AnimSmashBlocks::Smash(int targetId, float delay, Object& smasher, std::string& trace) {
    trace += fmt::format("Smash Blocks Failed Execution Started\nblock {}, width {}\n", targetId,
                         BrickWidth(targetId));
    const std::optional<PlacedBrick> target = booster_steps::Locate(FindBrickObject(targetId));
    if (!target) throw std::runtime_error(fmt::format("brick {} has no object", targetId));
    trace += fmt::format("row {}, left edge {}\n", target->row, target->column);

    BrickFeatures& features = GameData::SingleInstance().CurrentLevelBrickFeatureList;
    // The colour is copied out here because the entry is erased next.
    const BrickFeature pieceFeature(BrickTypeEnum::Normal, features.at(targetId).BrickColorId);
    // The feature goes with the cells, so that a game saved before the strike does not keep it.
    features.erase(targetId);

    std::vector<PlacedBrick> pieces;
    // Each piece starts where the previous one ends. A brick at column 2 with the pattern 1, 1, 2
    // gives pieces at columns 2, 3 and 4.
    int column = target->column;
    for (const int width : getSmashedBlockPattern(target->Width())) {
        pieces.push_back(GameEngine::EnterBrick(target->row, column, width, pieceFeature));
        trace += fmt::format("piece {}, width {}, written from column {}\n", pieces.back().id, width, column);
        column += width;
    }

    // The flight takes the first 0.8 seconds of the slot, and the routine below wakes on its
    // arrival.
    tween::MoveTo(smasher, target->Position() + kStrikeOffset,
                  {.time = timeIntervalInterBrick, .delay = delay});
    // The pieces are moved into the routine, which holds them by value, since it resumes long
    // after this call has returned.
    booster_steps::Run(
        WaitAndExecuteReplace(delay + timeIntervalInterBrick, std::move(pieces), targetId, smasher));
}

Routine AnimSmashBlocks::WaitForAnimationStart(float seconds, Handle<Object> smasher) {
    co_await Seconds(seconds);
    smasher->Get<ClipPlayer>().SetEnabled(true);
}

Routine AnimSmashBlocks::WaitAndExecuteReplace(float seconds, std::vector<PlacedBrick> pieces, int targetId,
                                               Handle<Object> smasher) {
    co_await Seconds(seconds);
    SmasherPrefab& figure = smasher->Get<SmasherPrefab>();
    // The effect is still active from the strike before, so it is switched off first to make the
    // activation a real change.
    figure.Effect_Hit->SetActive(false);
    figure.Effect_Hit->SetActive(true);
    figure.PlayHitEffect();
    Service<platform::Haptics>().Trigger(platform::Haptic::Light);

    // The old object goes at the moment of the hit; its cells and feature went in Smash.
    DiscardBrick(targetId);
    const GameEngine& board = SingletonManager::Instance().Main()->gameEngine.value();
    for (const PlacedBrick& piece : pieces) {
        // A piece may have left the board between the split and the strike; without a feature it
        // gets no object.
        const BrickFeature* feature = GameData::SingleInstance().FindFeature(piece.id);
        // A change of skin has rebuilt the board from the matrix, pieces included.
        if (feature != nullptr && !FindBrickObject(piece.id)) board.ShowBrick(piece, *feature);
    }
}

Routine AnimSmashBlocks::Wait(float seconds, Handle<Object> smasher) {
    co_await Seconds(seconds);
    smasher->Destroy();
    booster_steps::End(kSmasher);
    booster_steps::Spend(kSmasher);
}

TUMBRA_COMPONENT(SmasherPrefab);

void SmasherPrefab::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("Effect_Softstar", &SmasherPrefab::Effect_Softstar)
        .Field("Effect_Hit", &SmasherPrefab::Effect_Hit);
    type.Message("PlayHitEffect", &SmasherPrefab::PlayHitEffect);
}

void SmasherPrefab::PlayHitEffect() {
    SoundTrigger::Instance().PlaySmasherBoosterHit();
}

}  // namespace tumbra
