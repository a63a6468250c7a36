/*
 * Sends one figure to each targeted brick and removes those bricks together at the end.
 * ExecuteAnimation turns the targets into board bricks, launches the figures, and starts one
 * routine per figure for its effect and one for the whole group. The bricks stay in the board's
 * matrix until that last routine collects them, ends the booster and spends it. The group routine
 * works on the positions and ids noted at the start.
 */
#include "boosters/animation/AnimCleanColors.h"

#include "boosters/animation/BoosterSteps.h"
#include "boosters/use/BoosterEvent.h"
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

constexpr BoosterName kCollector = BoosterName::CleanColor;
/// From the middle of a brick to where its figure lands.
constexpr Vec3 kPerchOffset{-0.5f, 0.5f, -2.5f};
constexpr Vec3 kPoofOffset{0, 0, -3};

/// The figures set out one by one, each with a jump of its own, and land together.
Object& SendFigureTo(const PlacedBrick& brick) {
    Object& figure = booster_steps::LaunchFigure(kCollector, "btnBoosterCleanColor");
    // The wait takes up to half of the flight time, and the move takes the rest, so every figure
    // arrives at floatingTime. Were that 2 seconds, a figure that waits 0.5 would fly for 1.5.
    const float delay = DecorRandom().Float(0, AnimCleanColors::floatingTime / 2);
    tween::MoveTo(
        figure, brick.Position() + kPerchOffset,
        {.time = AnimCleanColors::floatingTime - delay, .delay = delay, .ease = Ease::OutSine, .onStart = [] {
             // Played when the figure's own delay is over, so the jumps are heard one by one.
             SingletonManager::Instance().BoosterEvent()->PlayJumpSound();
         }});
    return figure;
}

// Removes one brick both as an object and from the matrix; doing just one of the two would leave
// them out of step.
void Collect(const PlacedBrick& brick) {
    Instantiate(SingletonManager::Instance().BoosterEvent()->CleanColorsPoofEffect,
                {.position = brick.Position() + kPoofOffset});
    Service<platform::Haptics>().Trigger(platform::Haptic::Light);
    DiscardBrick(brick.id);
    GameData::SingleInstance().boardMatrix.Remove(brick.id);
}

}  // namespace

void AnimCleanColors::ExecuteAnimation() {
    std::vector<PlacedBrick> bricks;
    for (const Handle<Object>& target : TargetBrickObjectList) {
        // A target that no longer matches a brick on the board is skipped.
        if (const std::optional<PlacedBrick> brick = booster_steps::Locate(target)) bricks.push_back(*brick);
    }
    // Leaves before Begin, so a use without a target neither starts the booster nor spends it.
    if (bricks.empty()) return booster_steps::ReportNoTarget("txt_CollectorError");

    booster_steps::Begin(kCollector);
    std::vector<Handle<Object>> figures;
    for (const PlacedBrick& brick : bricks) {
        Object& figure = SendFigureTo(brick);
        // A bare number would be taken for the name of a brick.
        figure.SetName(fmt::format("Collector{}", figures.size()));
        // Every figure gets the same delay, so the effects come on together, animationTime before
        // the bricks go.
        booster_steps::Run(WaitForEffectInstantiate(floatingTime + waitOnBlockTime, figure));
        figures.emplace_back(figure);
    }
    SoundTrigger::Instance().PlayColloectorEffect();
    // The lists are moved into the routine, which runs on after this method has returned and so
    // needs them as its own.
    booster_steps::Run(
        Wait(floatingTime + waitOnBlockTime + animationTime, std::move(bricks), std::move(figures)));
}

Routine AnimCleanColors::WaitForEffectInstantiate(float seconds, Handle<Object> figure) {
    co_await Seconds(seconds);
    // Relies on the figure carrying a CollectorPrefab and on Wait destroying the figures later
    // than this.
    figure->Get<CollectorPrefab>().MagicEffect->SetActive(true);
}

Routine AnimCleanColors::Wait(float seconds, std::vector<PlacedBrick> bricks,
                              std::vector<Handle<Object>> figures) {
    Log::Info("Clean Color Wait started");
    co_await Seconds(seconds);
    Log::Info("Clean Color Wait ended");
    // The loop runs over the routine's own list, so removing bricks from the matrix does not
    // disturb it.
    for (const PlacedBrick& brick : bricks) {
        Collect(brick);
    }
    // The figures eat their bricks in one bite together, so one bite is heard.
    SingletonManager::Instance().BoosterEvent()->PlayBlockEatSound();
    for (const Handle<Object>& figure : figures) {
        figure->Destroy();
    }
    // The booster is spent at the very end, once its bricks are gone.
    booster_steps::End(kCollector);
    booster_steps::Spend(kCollector);
}

TUMBRA_COMPONENT(CollectorPrefab);

void CollectorPrefab::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("MagicEffect", &CollectorPrefab::MagicEffect)
        .Field("SpriteObject", &CollectorPrefab::SpriteObject);
}

void CollectorPrefab::OnCreate() {
    // The figure takes over the picture of the icon in Main, so the two match. Without a Main, it
    // keeps the one it was made with.
    if (const Handle<Main> main = SingletonManager::Instance().Main()) {
        SpriteObject->Get<Sprite>().picture = main->imgCleanColorIcon->picture;
    }
}

}  // namespace tumbra
