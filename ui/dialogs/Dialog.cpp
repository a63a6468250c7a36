/*
 * Brings a pop-up in, takes it out and ends its life. Activation puts the animated part in its
 * start pose and calls `Show`, which picks a scale or slide tween, and the end of that tween runs
 * the show-end actions. `Hide` silences the buttons, plays the opposite tween and lets its
 * completion call `HideAndCleanUp`, which runs the hide-end actions, leaves the `UILoader` stack
 * and destroys the object. The overlay image on the root fades alongside, on a tween of its own.
 */
#include "ui/dialogs/Dialog.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/ui/Button.h"
#include "shop/views/DialogFullScreenShop.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {
namespace {

constexpr Vec3 kScaleInStart{0.6f, 0.6f, 1};
constexpr float kScaleSeconds = 0.3f;
// Where a sliding dialog is parked before its entry and where it ends on the way out. The entry
// itself runs from `kSlideInStartX`.
constexpr float kOffScreenX = -1000;
constexpr float kSlideInStartX = -700;
constexpr float kTallShopY = -100;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kOverlayFadeSeconds = 0.25f;
// `MoveAnimationOut` stops the entry by this name, so both have to use the same one.
constexpr const char* kSlideIn = "DialogSlideIn";

}  // namespace

TUMBRA_COMPONENT(Dialog);

void Dialog::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("animationPart", &Dialog::animationPart)
        .Field("animationType", &Dialog::animationType)
        .Field("scaleFrom", &Dialog::scaleFrom)
        .Field("scaleTo", &Dialog::scaleTo);
    type.Message("Show", &Dialog::Show)
        .Message("Hide", &Dialog::Hide)
        .Message("HideAndCleanUp", &Dialog::HideAndCleanUp);
}

// The start pose comes before `Show`, since `Show` starts the tween that moves the part out of it.
void Dialog::OnEnable() {
    if (animationType == AnimationType::Scale) animationPart->SetLocalScale(scaleFrom);
    if (animationType == AnimationType::Move) animationPart->SetLocalPosition({kOffScreenX, 0, 0});
    Show();
}

// A dialog shown again after a hide gets back just the buttons that `BeginHiding` switched off.
// The exchange empties the list, so the next hide starts a new one, and a button destroyed
// meanwhile is skipped.
void Dialog::Show() {
    isHiding = false;
    for (const Handle<Button>& button : std::exchange(silencedButtons_, {})) {
        if (button) button->SetEnabled(true);
    }
    Log::Info("Dialog Show is Called {}", Owner().Name());
    if (animationType == AnimationType::None) return;
    FadeOverlay(true);
    animationType == AnimationType::Scale ? ScaleAnimationIn() : MoveAnimationIn();
}

// Without an animation the clean-up follows at once. It calls `BeginHiding` a second time, which
// does no harm: the buttons are off by then, so none is listed twice.
void Dialog::Hide() {
    BeginHiding();
    if (animationType == AnimationType::None) return HideAndCleanUp();
    FadeOverlay(false);
    animationType == AnimationType::Scale ? ScaleAnimationOut() : MoveAnimationOut();
}

void Dialog::HideAndCleanUp() {
    Guarded("Dialog::HideAndCleanUp", [this] {
        Log::Info("Dialog Destroy is Called {} OnHideEndActionList count:{}", Owner().Name(),
                  OnHideEndActionList.size());
        BeginHiding();
        // The list is taken out before the first action runs, so an action that leads back here
        // finds it empty and nothing runs twice. The dialog is still on the stack and its object
        // not yet destroyed while they run.
        for (const Action& action : std::exchange(OnHideEndActionList, {}))
            action();
        UILoader::Instance().RemoveDialog(*this);
        Owner().Destroy();
    });
}

// An empty action just clears the list, because the add below ignores it.
Dialog& Dialog::SetOnHideCompleteAction(Action action) {
    OnHideEndActionList.clear();
    return AddOnHideCompleteAction(std::move(action));
}

Dialog& Dialog::AddOnHideCompleteAction(Action action) {
    if (action) OnHideEndActionList.push_back(std::move(action));
    return *this;
}

Dialog& Dialog::SetOnStartEndAction(Action action) {
    OnStartEndActionList.clear();
    if (action) OnStartEndActionList.push_back(std::move(action));
    return *this;
}

void Dialog::StartEndActionRun() {
    // From a copy, since an action may replace the list.
    Guarded("Dialog::StartEndActionRun", [actions = OnStartEndActionList] {
        for (const Action& action : actions)
            action();
    });
}

void Dialog::ScaleAnimationIn() {
    animationPart->SetLocalScale(kScaleInStart);
    tween::ScaleTo(
        *animationPart, scaleTo,
        {.time = kScaleSeconds, .ease = Ease::OutBack, .onComplete = [this] { StartEndActionRun(); }});
}

void Dialog::ScaleAnimationOut() {
    tween::ScaleTo(*animationPart, Vec3(0),
                   {.time = kScaleSeconds, .ease = Ease::InBack, .onComplete = [this] { HideAndCleanUp(); }});
}

void Dialog::MoveAnimationIn() {
    tween::Value(Owner(), kSlideInStartX, 0, [this](float x) { SlideTo(x); },
                 {.time = kSlideInSeconds, .ease = Ease::OutBack, .name = kSlideIn, .onComplete = [this] {
                      StartEndActionRun();
                  }});
}

void Dialog::MoveAnimationOut() {
    // Both slides write the same position, so an entry still under way has to stop before the exit
    // starts.
    tween::StopNamed(Owner(), kSlideIn);
    tween::Value(
        Owner(), 0, kOffScreenX, [this](float x) { SlideTo(x); },
        {.time = kSlideOutSeconds, .ease = Ease::InBack, .onComplete = [this] { HideAndCleanUp(); }});
}

// Buttons that are already off are not recorded, so `Show` leaves them off. With three buttons of
// which one is disabled, two are silenced and the same two come back.
void Dialog::BeginHiding() {
    isHiding = true;
    for (const Handle<Button>& button : Owner().FindAllInChildren<Button>(true)) {
        if (!button->IsEnabled()) continue;
        button->SetEnabled(false);
        silencedButtons_.push_back(button);
    }
}

void Dialog::SlideTo(float x) {
    const bool underTopBar = Owner().Find<DialogFullScreenShop>() && DialogFullScreenShop::IsTallScreen();
    animationPart->SetLocalPosition({x, underTopBar ? kTallShopY : 0, 0});
}

// The first call stores the overlay's own alpha and sets it to 0; later calls reuse the stored
// value. With an alpha of 0.7, the first show fades from 0 to 0.7, a hide fades to 0, and the next
// show aims at 0.7 again rather than at the 0 it would read from the image. A root without an
// image has no fade.
void Dialog::FadeOverlay(bool in) {
    const Handle<Image> overlay = Owner().Find<Image>();
    if (!overlay) return;
    if (!overlayAlpha_) overlayAlpha_ = std::exchange(overlay->color.a, 0.0f);
    tween::FadeTo(Owner(), in ? *overlayAlpha_ : 0,
                  {.time = kOverlayFadeSeconds,
                   .ease = in ? Ease::OutQuad : Ease::InCubic,
                   .includeChildren = false,
                   .realTime = true});
}

}  // namespace tumbra
