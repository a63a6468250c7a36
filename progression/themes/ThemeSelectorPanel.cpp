/*
 * Shows on two buttons which theme is chosen, and whether winter is still locked. The panel finds
 * its parts by path at start, marks the buttons from the profile, and decides the lock and the
 * badge in a delayed call. A press goes to the ThemeSwitcher, and the buttons are repainted only
 * when that returns true. The parts are small components of their own: a marker paints one button,
 * a locker shows or hides the lock, and a badge pulses until winter has been used.
 */
#include "progression/themes/ThemeSelectorPanel.h"

#include "core/motion/TWEEN.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "progression/themes/ThemeSwitcher.h"
#include "progression/themes/WinterRules.h"

namespace tumbra::ThemeHandler {
namespace {

constexpr int kTestUnlockRank = 2;
constexpr Color kDotOn{1, 1, 1, 1};
constexpr Color kDotOff{0.45f, 0.5f, 0.71f, 1};

constexpr float kLockGrowth = 1.6f;
constexpr float kLockGrowTime = 1;
constexpr float kLockShake = 30;
constexpr float kLockShakeTime = 2;

constexpr float kBadgeSmallest = 0.6f;
constexpr float kBadgePulseTime = 0.4f;

// A missing child and a child without the wanted component end alike, with an error in the log and
// an empty handle. Callers therefore test each part before they use it.
template <class T>
Handle<T> FindPart(const Object& panel, std::string_view path) {
    const Handle<Object> part = panel.FindChild(path);
    const Handle<T> found = part ? part->Find<T>() : nullptr;
    if (!found) Log::Error("The theme selector lacks {}", path);
    return found;
}

}  // namespace

TUMBRA_COMPONENT(ThemeSelectorPanel);

void ThemeSelectorPanel::Describe(Describer& type) {
    using Self = ThemeSelectorPanel;
    Component::Describe(type);
    type.Field("ForTest", &Self::ForTest)
        .Field("ThemeSwitcher", &Self::ThemeSwitcher)
        .Field("ForShowActivation", &Self::ForShowActivation)
        .Field("ForShowDisactivation", &Self::ForShowDisactivation);
    type.Message("ActivateDefault", &Self::ActivateDefault)
        .Message("ActivateWinter", &Self::ActivateWinter)
        .Message("ShowLockAnimation", &Self::ShowLockAnimation);
}

void ThemeSelectorPanel::OnCreate() {
    NoteWhetherWinterWasAlwaysThere();
}

void ThemeSelectorPanel::OnStart() {
    // Returning here leaves the part handles empty, so the methods that test them do nothing and
    // IsWinterLocked answers false.
    if (!ThemeSwitcher || !ForShowActivation || !ForShowDisactivation) {
        Log::Error("The theme selector needs its pager and both button pictures");
        return;
    }
    FindParts();
    SetButtonsAccordingToCurrentTheme();
    // The badge hides itself when it starts, so the decision waits until every part has started.
    CallAfter(0, [this] { DecideLock(); });
}

void ThemeSelectorPanel::FindParts() {
    DefaultImage = FindPart<MarkerOfImageThemes>(Owner(), "Default Theme/Image");
    WinterImage = FindPart<MarkerOfImageThemes>(Owner(), "Winter Theme/Image");
    Lock = FindPart<WinterLocker>(Owner(), "Winter Theme/lockMask");
    // Inside the class the member hides the type of the same name, hence the full name for the
    // type.
    InformerWinterIsNew =
        FindPart<tumbra::ThemeHandler::InformerWinterIsNew>(Owner(), "Winter Theme/informer winter is new");
}

void ThemeSelectorPanel::DecideLock() {
    // ForTest asks about rank 2 in place of kWinterRank. While winter is locked the early return
    // leaves the badge hidden, as its own OnStart left it.
    if (!IsWinterOpen(ForTest ? kTestUnlockRank : kWinterRank)) {
        if (Lock) Lock->LockWinter();
        return;
    }
    if (Lock) Lock->UnLockWinter();
    if (InformerWinterIsNew) InformerWinterIsNew->CheckForNewWinterAnimation();
}

void ThemeSelectorPanel::ActivateDefault() {
    // An empty theme name counts as the default theme being on already. When the switcher returns
    // false, the buttons keep their look.
    if (CurrentProfile().CurrentActiveTheme.empty() || !ThemeSwitcher->GoToPreviousTheme()) return;
    ShowDefaultState();
}

void ThemeSelectorPanel::ActivateWinter() {
    if (CurrentProfile().IsWinter() || !ThemeSwitcher->GoToNextTheme()) return;
    ShowWinterState();
}

// A panel without a locker counts as unlocked.
bool ThemeSelectorPanel::IsWinterLocked() const {
    return Lock && Lock->IsLocked();
}

void ThemeSelectorPanel::ShowLockAnimation() {
    if (Lock) Lock->ShowLockImageAnimation();
}

void ThemeSelectorPanel::SetButtonsAccordingToCurrentTheme() {
    CurrentProfile().IsWinter() ? ShowWinterState() : ShowDefaultState();
}

// Both buttons are repainted together, so that one takes the active picture as the other gives it
// up.
void ThemeSelectorPanel::ShowDefaultState() {
    if (DefaultImage) DefaultImage->MarkImage(true, ForShowActivation);
    if (WinterImage) WinterImage->MarkImage(false, ForShowDisactivation);
}

void ThemeSelectorPanel::ShowWinterState() {
    if (DefaultImage) DefaultImage->MarkImage(false, ForShowDisactivation);
    if (WinterImage) WinterImage->MarkImage(true, ForShowActivation);
}

TUMBRA_COMPONENT(MarkerOfImageThemes);

// Done at creation, because the panel already calls MarkImage from its own OnStart.
void MarkerOfImageThemes::OnCreate() {
    active = Owner().FindChild("active");
    deactive = Owner().FindChild("deactive");
    if (const Handle<Object> child = Owner().FindChild("dot")) dot = child->Find<Image>();
    // The panel finds this component on the Image child of a theme button, so the background
    // picture is looked up from the parent.
    if (const Handle<Object> parent = Owner().Parent()) background = parent->Find<Image>();
    if (!active || !deactive || !dot || !background) Log::Error("A theme button lacks a part of its look");
}

// Each part is tested on its own, so a button that lacks one still shows the rest of its state.
void MarkerOfImageThemes::MarkImage(bool on, const Picture& picture) {
    if (active) active->SetActive(on);
    if (deactive) deactive->SetActive(!on);
    if (dot) dot->color = on ? kDotOn : kDotOff;
    if (background) background->picture = picture;
}

TUMBRA_COMPONENT(WinterLockerBase);

void WinterLockerBase::Describe(Describer& type) {
    Component::Describe(type);
}

void WinterLockerBase::OnCreate() {
    LockImage = Owner().FindChild("imgLockIcon");
    if (!LockImage) Log::Error("A lock lacks its imgLockIcon");
}

void WinterLockerBase::ShowLockImageAnimation() {
    // A press during a running animation is ignored, so two runs never pull on the same icon.
    if (!LockImage || tween::IsTweening(*LockImage)) return;
    tween::ScaleTo(*LockImage, {kLockGrowth, kLockGrowth, 1},
                   {.time = kLockGrowTime, .ease = Ease::Linear, .loop = Loop::PingPong, .rounds = 2});
    tween::ShakeRotation(*LockImage, kLockShake, {.time = kLockShakeTime});
}

TUMBRA_COMPONENT(WinterLocker);

void WinterLocker::Describe(Describer& type) {
    WinterLockerBase::Describe(type);
    type.Field("LockOnWinterPlayButton", &WinterLocker::LockOnWinterPlayButton);
}

void WinterLocker::LockWinter() {
    Owner().SetActive(true);
    // The second lock, on the play button, is optional and follows the first one in both
    // directions.
    if (LockOnWinterPlayButton) LockOnWinterPlayButton->SetActive(true);
}

void WinterLocker::UnLockWinter() {
    Owner().SetActive(false);
    if (LockOnWinterPlayButton) LockOnWinterPlayButton->SetActive(false);
}

// The object's active state is the only record of the lock, so before DecideLock has run this
// gives whatever state the object started with.
bool WinterLocker::IsLocked() const {
    return Owner().IsActive();
}

TUMBRA_COMPONENT(InformerWinterIsNew);

void InformerWinterIsNew::OnStart() {
    Object& badge = Owner();
    // Mirrored and repeated, the scale keeps swinging between 0.6 and 1, with 0.4 as the duration
    // of a swing. The TWEEN is added to the badge that it scales, and its setter holds that object
    // by reference.
    badge.Add<TWEEN>().Initialize({.name = "pulse",
                                   .startValue = Vec3(kBadgeSmallest, kBadgeSmallest, 1),
                                   .endValue = Vec3(1),
                                   .duration = kBadgePulseTime,
                                   .setter = [&badge](Vec3 scale) { badge.SetLocalScale(scale); },
                                   .mirrored = true,
                                   .repeated = true});
    badge.SetActive(false);
}

// The badge shows until winterThemeUsed is set. The panel asks for it only once winter is open.
void InformerWinterIsNew::CheckForNewWinterAnimation() {
    Owner().SetActive(!CurrentProfile().winterThemeUsed);
}

}  // namespace tumbra::ThemeHandler
