/*
 * Turns presses of the booster buttons into queued animations. The three Use methods for stocked
 * boosters ask Admit first, gather target bricks where they need them, and hand the animation to
 * Queue, which also remembers it so that a second press is refused while the first is pending.
 * Counts and bricks are not changed here; that is left to the animations. The start menu handlers
 * open a dialog or redraw the panel, and the remaining methods give sound and vibration or turn a
 * figure towards its target.
 */
#include "boosters/use/BoosterEvent.h"

#include <cmath>

#include "boosters/animation/AnimCleanBoard.h"
#include "boosters/animation/AnimCleanColors.h"
#include "boosters/animation/AnimElectricBooster.h"
#include "boosters/animation/AnimSmashBlocks.h"
#include "boosters/animation/BoosterSteps.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "platform/Haptics.h"
#include "ui/dialogs/UILoader.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

CanvasManager& Canvases() {
    return *SingletonManager::Instance().CanvasManager();
}

bool IsBoardIdle() {
    return SingletonManager::Instance().Main()->GameIdle;
}

const Booster& LoggedStock(BoosterName name) {
    const Booster& booster = GameData::SingleInstance().CurrentGameBoosters.Get(name);
    Log::Info("userBooster.Count{}", booster.Count);
    return booster;
}

// A press in the start menu uses nothing up: with none in stock it opens the booster's dialog,
// otherwise it just refreshes the numbers.
void OfferOrRedrawStartPanel(BoosterName name) {
    if (LoggedStock(name).Count < 1) {
        Canvases().ShowBoosterModal(name);
    } else {
        Canvases().WriteBoostersGemsToStartModal();
    }
}

// Searches the scene's objects rather than the matrix, because the animations work on object
// handles. The list is empty when nothing passes the test.
template <class Test>
std::vector<Handle<Object>> BricksWhere(Test test) {
    std::vector<Handle<Object>> bricks = FindTagged(kBrickTag);
    std::erase_if(bricks, [&](const Handle<Object>& brick) {
        // An object without an id is looked up as 0. One without a feature is dropped before the
        // test runs, so a test can rely on getting a real feature.
        const BrickFeature* feature = GameData::SingleInstance().FindFeature(BrickIdOf(*brick).value_or(0));
        return !feature || !test(*feature);
    });
    return bricks;
}

bool IsNormal(const BrickFeature& feature) {
    return feature.BrickType == BrickTypeEnum::Normal;
}

}  // namespace

TUMBRA_COMPONENT(BoosterEvent);

void BoosterEvent::Describe(Describer& type) {
    using Self = BoosterEvent;
    Component::Describe(type);
    type.Field("CleanColorsPoofEffect", &Self::CleanColorsPoofEffect);
    type.Message("UseSmashBlocks", &Self::UseSmashBlocks);
    type.Message("UseElectricBooster", &Self::UseElectricBooster);
    type.Message("UseCleanColors", &Self::UseCleanColors);
    type.Message("UseCleanTheBoard", &Self::UseCleanTheBoard);
    type.Message("BtnStartMenuBlowing_Clicked", &Self::BtnStartMenuBlowing_Clicked);
    type.Message("BtnStartMenuCleanColor_Clicked", &Self::BtnStartMenuCleanColor_Clicked);
    type.Message("BtnStartMenuSmasher_Clicked", &Self::BtnStartMenuSmasher_Clicked);
    type.Message("BtnBuyGem_Clicked", &Self::BtnBuyGem_Clicked);
    type.Message("BoosterButtonClickVibration", &Self::BoosterButtonClickVibration);
    type.Message("PlayJumpSound", &Self::PlayJumpSound);
    type.Message("PlayBlockEatSound", &Self::PlayBlockEatSound);
}

void BoosterEvent::UseSmashBlocks(bool overrideAnimation) {
    // Only writes the log line; Admit repeats the check and turns the press away.
    if (!overrideAnimation && !IsBoardIdle()) Log::Info("Animation in progress. Smasher not queued");
    if (!Admit(BoosterName::CleanBoard, overrideAnimation)) return;
    Queue(BoosterName::CleanBoard, std::make_shared<AnimSmashBlocks>());
    Log::Info("Queued smasher booster");
}

void BoosterEvent::UseElectricBooster(bool overrideAnimation) {
    if (!Admit(BoosterName::BlowingBrick, overrideAnimation)) return;
    const auto candidates =
        BricksWhere([](const BrickFeature& feature) { return feature.BrickType != BrickTypeEnum::Blowing; });
    const auto animation = std::make_shared<AnimElectricBooster>();
    // Picked when the booster is queued, not when its animation starts. If every brick is already
    // Blowing there is nothing to pick from: the target stays unset and the animation is queued
    // all the same.
    if (!candidates.empty()) animation->TargetBrickObject = BoardRandom().Pick(candidates);
    Queue(BoosterName::BlowingBrick, animation);
}

void BoosterEvent::UseCleanColors(bool overrideAnimation) {
    if (!Admit(BoosterName::CleanColor, overrideAnimation)) return;
    const auto animation = std::make_shared<AnimCleanColors>();
    // The dominant colour is read now, so the list fits the board at the moment of the press. It
    // may be empty, and the animation is queued even then.
    animation->TargetBrickObjectList = BricksWhere([](const BrickFeature& feature) {
        return IsNormal(feature) &&
               feature.BrickColor == GameData::SingleInstance().CurrentDominantBrickColor;
    });
    Queue(BoosterName::CleanColor, animation);
}

// Skips Admit, so neither stock, lock nor an open dialog matters; only an animation in progress
// stops it. It also goes straight into the queue without an entry in queued_.
void BoosterEvent::UseCleanTheBoard() {
    if (AnimTimingManager::SingleInstance().AnimationInProgress()) return;
    AnimManager::SingleInstance().AnimQueue.push(std::make_shared<AnimCleanBoard>());
}

// The override lifts the idle check alone; an open dialog, a pending use, a lock or an empty stock
// still refuses the booster. The first two checks refuse without telling the player anything.
bool BoosterEvent::Admit(BoosterName name, bool overrideAnimation) {
    if (!overrideAnimation && !IsBoardIdle()) return false;
    if (UILoader::Instance().HasDialogShowing() || IsQueuedOrRunning(name)) return false;

    const Booster& booster = LoggedStock(name);
    // Tested before the count, so that a locked booster with none in stock gets the message and
    // not the booster dialog.
    if (!booster.Unlocked) {
        Canvases().ShowGameMessage(Localized("txt_BoosterLocked"));
        return false;
    }
    if (booster.Count < 1) {
        Canvases().ShowBoosterModal(name);
        return false;
    }
    return true;
}

// The idle flag lags a frame behind the queue, and the count falls only at the end of an animation.
bool BoosterEvent::IsQueuedOrRunning(BoosterName name) const {
    const auto entry = queued_.find(name);
    // An entry expires by itself when the last owner lets go of the animation, so nothing has to
    // erase it. IsRunning is asked as well, since routines started by an animation can outlive its
    // object.
    return (entry != queued_.end() && !entry->second.expired()) || booster_steps::IsRunning(name);
}

void BoosterEvent::Queue(BoosterName name, std::shared_ptr<IAnim> animation) {
    // Has to come before the push, because the move leaves the pointer empty. The entry does not
    // keep the animation alive, and it replaces an older one of the same name.
    queued_[name] = animation;
    AnimManager::SingleInstance().AnimQueue.push(std::move(animation));
}

void BoosterEvent::BtnStartMenuBlowing_Clicked() {
    OfferOrRedrawStartPanel(BoosterName::BlowingBrick);
}

void BoosterEvent::BtnStartMenuCleanColor_Clicked() {
    OfferOrRedrawStartPanel(BoosterName::CleanColor);
}

void BoosterEvent::BtnStartMenuSmasher_Clicked() {
    OfferOrRedrawStartPanel(BoosterName::CleanBoard);
}

void BoosterEvent::BtnBuyGem_Clicked() {
    Canvases().ShowBuyGemModal("BoosterBuy");
}

void BoosterEvent::BoosterButtonClickVibration() {
    Service<platform::Haptics>().Trigger(platform::Haptic::Medium);
}

void BoosterEvent::PlayJumpSound() {
    Log::Info("PlayJumpSound Called");
    SoundTrigger::Instance().PlayCollectorJump();
}

void BoosterEvent::PlayBlockEatSound() {
    SoundTrigger::Instance().PlayCollectorBlockEat();
}

void BoosterEvent::RotateSquirrel(const AnimCleanColorsContainer& container) {
    Object& figure = *container.InstantiatedPrefab;
    // Compares a local x with TargetPosX, so both must be measured in the space of the figure's
    // parent. Equal values count as right.
    const bool left = figure.LocalPosition().x > container.TargetPosX;
    Log::Info("Rotate {}", left ? "Left" : "Right");
    Vec3 scale = figure.LocalScale();
    // Sets the sign and keeps the size: 1.2 becomes -1.2 for left, and a second call for left
    // leaves it at -1.2 instead of flipping it back.
    scale.x = std::copysign(scale.x, left ? -1.0f : 1.0f);
    figure.SetLocalScale(scale);
}

// Counts a brick only if it has both a tagged object in the scene and a feature in GameData.
bool BoosterEvent::BoardIncludesNormalBrick() const {
    return !BricksWhere(IsNormal).empty();
}

}  // namespace tumbra
