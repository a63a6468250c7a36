/*
 * Lets a finger pull the strip of home pages sideways and settles it on one page, whose theme
 * becomes the profile's active one. Each frame OnUpdate routes the pointer to DragStart, Dragging
 * or DragEnd, and a release ends in ChangeTheme or SpringBack when the strip was moved. Both
 * animate from the strip's present place relative to PositionOnStart, which must hold the resting
 * position before either runs. Ready is false while such an animation runs, which keeps out new
 * drags and turns, and BecomeReady opens the pager again. Strip positions are in canvas units,
 * while flicks are judged in raw pixels.
 */
#include "progression/themes/ThemeSwitcher.h"

#include <algorithm>
#include <cmath>

#include "core/motion/TWEEN.h"
#include "core/state/Constants.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "progression/skins/SkinThemeHandler.h"
#include "progression/themes/ThemeSelectorPanel.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra::ThemeHandler {
namespace {

constexpr float kPixelsPerThousand = 1000;
/// Closer than this, the strip is put on the finger's mark.
constexpr float kTrackingSnap = 0.1f;
constexpr float kShortestSpringBack = 0.1f;
constexpr float kLongestSpringBack = 2;
constexpr int kDefaultPage = 0;
// These indexes must match the order of the pages in Themes, since the saved theme is derived from
// the page number alone.
constexpr int kWinterPage = 1;

bool Contains(const Object& ancestor, Handle<Object> object) {
    for (; object; object = object->Parent()) {
        if (object.Get() == &ancestor) return true;
    }
    return false;
}

}  // namespace

void ThemeSwitcher::VelocityManager::Initialize(float screenWidth) {
    PreviousMousePosXQueue.clear();
    previousMousePosX = kNoSample;
    // The base threshold is meant for a width of 1000 pixels and scales with the screen: 1080
    // pixels give 0.12 * 1080 / 1000 = 0.1296.
    ThresholdVelocity = kBaseThreshold * screenWidth / kPixelsPerThousand;
}

// The queue holds one position, so previousMousePosX trails the newest sample by a frame. After
// samples 100, 110 and 130 it is 110, and a release at 135 is judged on 25 pixels of travel.
void ThemeSwitcher::VelocityManager::Sample(float pointerX) {
    previousMousePosX = PreviousMousePosXQueue.empty() ? kNoSample : PreviousMousePosXQueue.front();
    if (PreviousMousePosXQueue.size() >= NumberOfMousePosElements) PreviousMousePosXQueue.pop_front();
    PreviousMousePosXQueue.push_back(pointerX);
    if (ForTest) Log::Info("Finger at {}, before {}", pointerX, previousMousePosX);
}

int ThemeSwitcher::VelocityManager::Flick(float pointerX) {
    PreviousMousePosXQueue.clear();
    // A drag sampled only once has no earlier position. The marker kNoSample lies above this
    // limit, so it gives no flick instead of a huge leftward one.
    if (previousMousePosX >= invalidMousePosValue) return 0;
    const float velocity = pointerX - previousMousePosX;
    if (velocity > ThresholdVelocity) return 1;
    if (velocity < -ThresholdVelocity) return -1;
    return 0;
}

TUMBRA_COMPONENT(ThemeSwitcher);

void ThemeSwitcher::Describe(Describer& type) {
    using Self = ThemeSwitcher;
    Component::Describe(type);
    type.Field("ForTest", &Self::ForTest)
        .Field("TransferThreshold", &Self::TransferThreshold)
        .Field("ImposibleMovementThreshold", &Self::ImposibleMovementThreshold)
        .Field("MouseTrackingSpeed", &Self::MouseTrackingSpeed)
        .Field("UiLoader", &Self::UiLoader)
        .Field("ThemeSelectorPanel", &Self::ThemeSelectorPanel)
        .Field("MyCanvas", &Self::MyCanvas)
        .Field("Themes", &Self::Themes);
    type.Message("GoToNextTheme", &Self::GoToNextTheme)
        .Message("GoToPreviousTheme", &Self::GoToPreviousTheme);
}

// The manager is one shared instance, not a member of each pager.
ThemeSwitcher::VelocityManager& ThemeSwitcher::Velocity() {
    return Single<VelocityManager>();
}

void ThemeSwitcher::OnStart() {
    Velocity().Initialize(Screen::Width());
    if (!MyCanvas || !UiLoader || !ThemeSelectorPanel) {
        Log::Error("The theme pager needs its canvas, dialog stack and theme selector");
        return;
    }
    if (Themes.empty()) Log::Error("The theme pager has no pages");
    // Stays false when a needed handle is missing, which turns OnUpdate and the page-turning
    // messages into no-ops. A pager without pages is only logged.
    configured_ = true;

    Width = Screen::Width();
    Tween = Owner().Add<TWEEN>();
    Ready = true;
    SetIsMoved(false);
    // SetIsMoved does nothing when the flag is already false, so the canvas is switched on here
    // directly.
    MyCanvas->takesInput = true;

    for (std::size_t page = 0; page < Themes.size(); ++page) {
        Object& theme = *Themes[page];
        theme.SetAnchoredPosition({ToCanvas(Width) * static_cast<float>(page), theme.AnchoredPosition().y});
    }
    SetCurrentTheme(CurrentProfile().IsWinter() ? kWinterPage : kDefaultPage);
    const Vec3 here = StripPosition();
    // Moves the strip left by one width for each page before the current one, so it must follow
    // SetCurrentTheme. With a canvas width of 1000, page 1 puts it 1000 to the left of where it
    // started.
    PlaceStrip({here.x - ToCanvas(Width) * static_cast<float>(currentTheme), here.y, 0});
}

void ThemeSwitcher::OnUpdate() {
    if (!configured_) return;
    const Input& input = Single<Input>();
    // The release is tested first, so a frame that reports both a release and a press ends the old
    // drag and starts none.
    if (input.PointerWentUp()) {
        DragEnd();
    } else if (input.PointerWentDown()) {
        DragStart();
    } else if (IsDragged) {
        Dragging();
    }
}

void ThemeSwitcher::DragStart() {
    if (!Ready || UiLoader->HasDialogShowing() || !PressIsForTheStrip()) return;
    IsDragged = true;
    StartMouseX = PointerX();
    PositionOnStart = StripPosition();
}

void ThemeSwitcher::Dragging() {
    // Sampled before the early returns below, so that slow or tiny movements also count towards
    // the speed at release.
    Velocity().Sample(Single<Input>().PointerPosition().x);
    if (UiLoader->HasDialogShowing()) {
        // A dialog may come up in the middle of a swipe; the pages must not stay between two themes.
        IsDragged = false;
        if (isMoved) SpringBack();
        return;
    }
    float distance = PointerX() - StartMouseX;
    // A finger that barely trembles leaves isMoved false, so the canvas keeps its input and the
    // press can still be a tap.
    if (std::abs(distance) < ShortMovementThreshold) return;
    SetIsMoved(true);

    // At either end the strip yields only a little, to show that no page follows. With the default
    // 0.26 and a canvas width of 1000, it stops 260 units from its start.
    const float limit = ToCanvas(ImposibleMovementThreshold * Width);
    if (currentTheme == 0) distance = std::min(distance, limit);
    if (OnLastPage()) distance = std::max(distance, -limit);

    const Vec3 here = StripPosition();
    const float target = PositionOnStart.x + distance;
    // Covers a share of the remaining gap each frame. At speed 6 a gap of 100 shrinks to 40, then
    // to 16, and the snap ends this otherwise endless approach.
    const float x = std::abs(target - here.x) < kTrackingSnap
                        ? target
                        : here.x + (target - here.x) * static_cast<float>(MouseTrackingSpeed) / 10;
    PlaceStrip({x, here.y, 0});
}

void ThemeSwitcher::DragEnd() {
    if (!IsDragged) return;
    IsDragged = false;
    // Called before the isMoved test because it also empties the queue, which a mere tap must do
    // too.
    const int flick = Velocity().Flick(Single<Input>().PointerPosition().x);
    if (!isMoved) return;

    const float threshold = ToCanvas(TransferThreshold * Width);
    const float distance = PointerX() - StartMouseX;
    if (ForTest) Log::Info("Released after {} of {} to turn, flick {}", distance, threshold, flick);
    // A flick turns the page however short the drag was. Leftward is tested first, so a final
    // flick to the left outweighs a long drag to the right unless this is the last page.
    if ((flick < 0 || distance < -threshold) && !OnLastPage()) return ChangeTheme(Turn::Next);
    if ((flick > 0 || distance > threshold) && currentTheme > 0) return ChangeTheme(Turn::Previous);
    SpringBack();
}

void ThemeSwitcher::SpringBack() {
    Ready = false;
    const Vec3 from = StripPosition();
    const float threshold = ToCanvas(TransferThreshold * Width);
    // The time grows with the way back. With a threshold of 500, a strip 500 away takes 0.15
    // seconds, and one 250 away would take 0.075 but is raised to 0.1.
    const float seconds = std::clamp(std::abs(from.x - PositionOnStart.x) / threshold * BackwardDuration,
                                     kShortestSpringBack, kLongestSpringBack);
    Tween->Initialize({.name = "springBack",
                       .startValue = from,
                       .endValue = PositionOnStart,
                       .duration = seconds,
                       .setter = [this](Vec3 position) { PlaceStrip(position); },
                       .pattern = Pattern::powerOut,
                       .power = ThemeMovementAccelaration,
                       .onFinish = [this] { BecomeReady(); }});
}

void ThemeSwitcher::ChangeTheme(Turn turn) {
    const float direction = turn == Turn::Next ? -1.0f : 1.0f;
    Ready = false;
    const Vec3 from = StripPosition();
    const Vec3 target = PositionOnStart + Vec3(direction * ToCanvas(Width), 0, 0);
    // Only the part of the width still to go is timed. From -600 towards -1000, with a start at 0,
    // 0.4 of the way is left, which takes 0.1 seconds.
    const float seconds =
        std::abs((target.x - from.x) / (target.x - PositionOnStart.x)) * ChangeThemeDuration;
    Tween->Initialize({.name = "changeTheme",
                       .startValue = from,
                       .endValue = target,
                       .duration = seconds,
                       .setter = [this](Vec3 position) { PlaceStrip(position); },
                       .pattern = Pattern::powerOut,
                       .power = ThemeMovementAccelaration,
                       .onFinish = [this] { OnEndOfChangingTheme(); }});
    // Next has direction -1, so subtracting it raises the page number. The theme is saved as the
    // slide begins, and the skins are set after that, while the selector's buttons wait for the
    // slide to end.
    SetCurrentTheme(currentTheme - static_cast<int>(direction));
    if (const Handle<SkinThemeHandler> skins = SkinThemeHandler::instance()) skins->DoSkinSetting();
}

bool ThemeSwitcher::GoToNextTheme() {
    return Turns(Turn::Next);
}

bool ThemeSwitcher::GoToPreviousTheme() {
    return Turns(Turn::Previous);
}

// True means that the turn has begun, not that it is finished. Dropping IsDragged stops a finger
// still on the screen from pulling against the animation.
bool ThemeSwitcher::Turns(Turn turn) {
    const bool atTheEnd = turn == Turn::Next ? OnLastPage() : currentTheme == 0;
    if (!configured_ || !Ready || atTheEnd) return false;
    IsDragged = false;
    SetIsMoved(true);
    PositionOnStart = StripPosition();
    ChangeTheme(turn);
    return true;
}

void ThemeSwitcher::SetCurrentTheme(int theme) {
    currentTheme = theme;
    CurrentProfile().CurrentActiveTheme = theme == kWinterPage ? std::string(Constants::kWinterTheme) : "";
    SaveProfile();
}

void ThemeSwitcher::SetIsMoved(bool moved) {
    // Dragging calls this every frame, so the canvas is touched only when the flag changes.
    if (moved == isMoved) return;
    isMoved = moved;
    if (MyCanvas) MyCanvas->takesInput = !moved;
}

void ThemeSwitcher::PlaceStrip(Vec3 position) {
    Owner().SetAnchoredPosition({position.x, position.y});
}

void ThemeSwitcher::OnEndOfChangingTheme() {
    BecomeReady();
    ThemeSelectorPanel->SetButtonsAccordingToCurrentTheme();
}

void ThemeSwitcher::BecomeReady() {
    Ready = true;
    SetIsMoved(false);
}

float ThemeSwitcher::PointerX() {
    return ToCanvas(Single<Input>().PointerPosition().x);
}

float ThemeSwitcher::ToCanvas(float pixels) {
    return pixels * Canvas::UnitsPerPixel();
}

Vec3 ThemeSwitcher::StripPosition() const {
    const Vec2 position = Owner().AnchoredPosition();
    return {position.x, position.y, 0};
}

bool ThemeSwitcher::OnLastPage() const {
    // The cast to int matters for an empty list: it gives -1, so the page counts as last, where an
    // unsigned size would wrap round.
    return currentTheme >= static_cast<int>(Themes.size()) - 1;
}

bool ThemeSwitcher::PressIsForTheStrip() const {
    // A press on the bar below, or on anything else over the pages, is not a swipe of the pages.
    const Handle<Object> hit = Input::HitTest(Single<Input>().PointerPosition());
    // A press that hits nothing belongs to the strip too.
    return !hit || Contains(Owner(), hit);
}

}  // namespace tumbra::ThemeHandler
