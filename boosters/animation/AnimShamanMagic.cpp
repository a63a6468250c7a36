/*
 * Lifts one brick out of the board with the shaman's magic and removes it without a blast.
 * ExecuteAnimation registers the animation, holds the clock in a timed game and starts the lift;
 * the brick stays in the matrix until Wait takes it out, saves and releases the holds.
 * WaitForMusic then brings the music back. The routines run on the Main object and carry the
 * brick's id instead of its object.
 */
#include "boosters/animation/AnimShamanMagic.h"

#include "boosters/animation/BoosterSteps.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "progression/shaman/ShamanRanking.h"
#include "ui/decor/WinkAnimation.h"

namespace tumbra {
namespace {

constexpr float kAboveBoard = 15;
constexpr Vec3 kGlowOnBrick{0, 0, -1};

bool IsTimed() {
    return GameData::SingleInstance().GameMode == GameModeEnum::TimeBased;
}

// Sets holdsMusic, which WaitForMusic clears at the very end of the sequence.
void StartDance(ShamanRanking& shaman) {
    shaman.holdsMusic = true;
    shaman.phShamanEffect->SetActive(true);
    shaman.Owner().Get<ClipPlayer>().Play("MagicAnim1");
}

void Lift(Object& brick) {
    Instantiate(SingletonManager::Instance().Main()->phShamanEffectOnBlock, {.parent = brick})
        .SetLocalPosition(kGlowOnBrick);
    // Keeps x and y and changes only the depth, so the brick rises in front of the others.
    brick.SetLocalPosition({Vec2(brick.LocalPosition()), booster_steps::kFigureDepth});
    brick.Get<WinkAnimation>().worksForMe = false;
    tween::MoveYTo(brick, kAboveBoard,
                   {.time = AnimShamanMagic::time2, .delay = AnimShamanMagic::time1, .ease = Ease::InCirc});
}

}  // namespace

void AnimShamanMagic::ExecuteAnimation() {
    // A booster that was queued just before may have taken the brick.
    const std::optional<PlacedBrick> target = booster_steps::Locate(TargetBrickObject);
    // Nothing has been registered or held yet, so leaving here needs no clean-up.
    if (!target) return;

    SingletonManager& scene = SingletonManager::Instance();
    AnimTimingManager::SingleInstance().AddBoosterAnimation(AnimTypeEnum::ShamanDestroy);
    SoundTrigger::Instance().PlayShamanPower();
    if (IsTimed()) scene.GameEngineTimeBased()->Hold(ClockHold::Shaman);
    Log::Info("AnimShaman Executing");
    if (const Handle<ShamanRanking> shaman = ShamanRanking::OnGame()) StartDance(*shaman);
    Lift(*TargetBrickObject);
    // The lift starts after 0.5 seconds and takes 3.5, so Wait resumes at 4, when the brick is
    // above the board.
    scene.Main()->StartRoutine(Wait(time1 + time2, target->id));
}

Routine AnimShamanMagic::Wait(float seconds, int brickId) {
    co_await Seconds(seconds);
    // The matrix and the object are separate records of the brick; both must go, and before the
    // save.
    GameData::SingleInstance().boardMatrix.Remove(brickId);
    DiscardBrick(brickId);
    // The spent power is on file already; without this a resume would bring the brick back.
    IOManager::SingleInstance().SaveGameProgress();

    SingletonManager& scene = SingletonManager::Instance();
    AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeEnum::ShamanDestroy);
    // The shaman is looked up again after each wait, and the sequence goes on without one.
    if (const Handle<ShamanRanking> shaman = ShamanRanking::OnGame())
        shaman->phShamanEffect->SetActive(false);
    if (IsTimed()) scene.GameEngineTimeBased()->Release(ClockHold::Shaman);
    scene.Main()->StartRoutine(WaitForMusic(time1));
}

Routine AnimShamanMagic::WaitForMusic(float seconds) {
    co_await Seconds(seconds);
    SoundTrigger::Instance().SetMusicOn();
    if (const Handle<ShamanRanking> shaman = ShamanRanking::OnGame()) shaman->holdsMusic = false;
}

}  // namespace tumbra
