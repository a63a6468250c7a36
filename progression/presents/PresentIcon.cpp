/*
 * Flies a present's picture between the board, the pop-up, the side panel and the bottom of the
 * screen. Each route sets the picture and the starting size, then starts tweens from wherever the
 * icon stands; the caller gives the total time and the shares below divide it. The routes into the
 * panel and those to the HUD each share one flight method. Every route destroys the icon when it
 * ends, so an icon serves for one flight.
 */
#include "progression/presents/PresentIcon.h"

#include <string_view>

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "progression/presents/PresentObject.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {
namespace {

constexpr float kSmall = 0.4f;
constexpr float kDepth = -2;
constexpr float kHudDepth = -10;
constexpr Vec3 kBoardMiddle{3.5f, 4.5f, kDepth};
constexpr Vec3 kPopupPlace{3.5f, 4, -5};
/// From the container's resting place beyond the right edge to the present's spot in the slid-in panel.
constexpr Vec2 kPanelSpot{-1.74f, 0.2f};

// Shares of the total time. With 2 seconds, the icon pops up until 0.6, rests until 1.0 and
// reaches the panel at 2.0.
constexpr float kPopShare = 0.3f;
constexpr float kPanelFlightStart = 0.5f;
constexpr float kPopupWaitShare = 0.4f;

// The names are looked up in the scene by `HudTargetOf`, so they must match the buttons' object
// names.
std::string_view BoosterButtonOf(BoosterName booster) {
    switch (booster) {
        case BoosterName::CleanBoard:
            return "btnBoosterSmashBlocks";
        case BoosterName::CleanColor:
            return "btnBoosterCleanColor";
        case BoosterName::BlowingBrick:
            return "btnBoosterBlowing";
    }
    return "";
}

// A booster flies to its own button and anything else to the gem icon. If the target is not found,
// the icon goes to the middle of the board; the depth is the HUD's in either case.
Vec3 HudTargetOf(const PresentObject& present) {
    Handle<Object> target;
    if (present.PresentObjectType == PresentObjectType::Booster && present.BoosterType) {
        target = FindObject(BoosterButtonOf(*present.BoosterType));
    } else if (const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager()) {
        target = canvas->GemsIconInGame;
    }
    return {target ? Vec2(target->Position()) : Vec2(kBoardMiddle), kHudDepth};
}

}  // namespace

TUMBRA_COMPONENT(PresentIcon);

void PresentIcon::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("gem", &PresentIcon::gem);
}

void PresentIcon::OnCreate() {
    Owner().SetLocalScale(Vec3(kSmall));
}

// The offset counts from the container's resting place, so the point is right only if this is
// called while the container still rests there. Only x and y are taken from it; the depth is the
// icon's own.
Vec3 PresentPanelPoint() {
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    if (!canvas || !canvas->pnlPresentBlockContainer) return kBoardMiddle;
    return {Vec2(canvas->pnlPresentBlockContainer->Position()) + kPanelSpot, kDepth};
}

void PresentIcon::InitiateImage(const PresentObject& presentObject) {
    Sprite& sprite = Owner().Get<Sprite>();
    // A booster without a type gets the gem picture, as it gets the gem panel in the side panel.
    const bool isBooster =
        presentObject.PresentObjectType == PresentObjectType::Booster && presentObject.BoosterType;
    sprite.picture =
        isBooster ? CurrentSkin().GetBoosterIcon(*presentObject.BoosterType, SkinBoosterIconType::NORMAL)
                  : gem;
}

void PresentIcon::InitiateFromBlockToPanel(const PresentObject& presentObject, float totalTime) {
    InitiateImage(presentObject);
    Object& icon = Owner();
    icon.SetLocalScale(Vec3(kSmall));
    const TweenOptions pop{.time = kPopShare * totalTime, .ease = Ease::OutCirc};
    tween::ScaleTo(icon, Vec3(1), pop);
    tween::MoveTo(icon, kBoardMiddle, pop);
    // Timed to the end of the pop, when the icon has reached the middle of the board.
    CallAfter(kPopShare * totalTime, [] { SoundTrigger::Instance().PlayPresentBlockCleared(); });
    FlyToPanel(kPanelFlightStart * totalTime, (1 - kPanelFlightStart) * totalTime);
}

void PresentIcon::InitiateFromBlockToPopup(const PresentObject& presentObject, float totalTime) {
    InitiateImage(presentObject);
    Object& icon = Owner();
    icon.SetLocalScale(Vec3(kSmall));
    tween::ScaleTo(icon, Vec3(1), {.time = totalTime, .ease = Ease::OutCirc});
    // The icon is destroyed by hand here because the sound has to be played at the same moment.
    // The reference stays good until then, as the tween runs on the icon itself.
    tween::MoveTo(icon, kPopupPlace, {.time = totalTime, .ease = Ease::OutCirc, .onComplete = [&icon] {
                                          SoundTrigger::Instance().PlayPresentBlockCleared();
                                          icon.Destroy();
                                      }});
}

void PresentIcon::InitiateFromPopupToPanel(const PresentObject& presentObject, float totalTime) {
    InitiateImage(presentObject);
    Owner().SetLocalScale(Vec3(1));
    FlyToPanel(kPopupWaitShare * totalTime, (1 - kPopupWaitShare) * totalTime);
}

void PresentIcon::FlyToPanel(float delay, float time) {
    Object& icon = Owner();
    // The target is worked out now, not when the delay is over, so the panel may start sliding in
    // meanwhile without shifting it.
    tween::MoveTo(icon, PresentPanelPoint(),
                  {.time = time, .delay = delay, .ease = Ease::OutCirc, .destroyOnComplete = true});
    // Same delay and time as the move, so the icon reaches its small size as it lands; the move
    // alone destroys it.
    tween::ScaleTo(icon, Vec3(kSmall), {.time = time, .delay = delay, .ease = Ease::InOutQuad});
}

// Differs from the pop-up's route only in the starting size, which matches how large the present
// was shown there.
void PresentIcon::InitiateFromPanelToBottomUI(const PresentObject& presentObject, float totalTime) {
    Owner().SetLocalScale(Vec3(kSmall));
    FlyToBottomUI(presentObject, totalTime);
}

void PresentIcon::InitiateFromPopoupToBottomUI(const PresentObject& presentObject, float totalTime) {
    Owner().SetLocalScale(Vec3(1));
    FlyToBottomUI(presentObject, totalTime);
}

void PresentIcon::FlyToBottomUI(const PresentObject& presentObject, float totalTime) {
    InitiateImage(presentObject);
    Object& icon = Owner();
    const float half = totalTime / 2;
    tween::MoveTo(icon, HudTargetOf(presentObject), {.time = totalTime, .ease = Ease::InQuad});
    // The size changes in two halves during one move: with 1 second, it grows to full by 0.5 and
    // shrinks until 1.0, when the move ends too. The shrinking is started from the first half's
    // completion so that the two do not compete, and it destroys the icon. From the pop-up the
    // icon is already at full size, so the first half shows no growth.
    tween::ScaleTo(icon, Vec3(1), {.time = half, .ease = Ease::OutCubic, .onComplete = [&icon, half] {
                                       tween::ScaleTo(
                                           icon, Vec3(kSmall),
                                           {.time = half, .ease = Ease::InCubic, .destroyOnComplete = true});
                                   }});
}

}  // namespace tumbra
