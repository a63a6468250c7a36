/*
 * Turns presses into clicks and shows them by sinking the button's face. The pointer callbacks
 * keep two states apart: whether the press began on an interactable button, and whether the face
 * is down now. Depth turns the second into a number that eases back to 0 after release.
 * ButtonLooks applies that depth and the dimming to the faces when it is built and restores them
 * when it is destroyed.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <utility>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

constexpr float kRiseSeconds = 0.09f;
constexpr float kDimmedOpacity = 0.55f;

}  // namespace

TUMBRA_COMPONENT(Button);

void Button::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable);
    type.Field("face", &Button::face).Field("sink", &Button::sink).Field("pressScale", &Button::pressScale);
}

void Button::AddListener(const Tracked& owner, Listener listener) {
    listeners_.Subscribe(owner, [listener = std::move(listener)] { Guarded("a click listener", listener); });
}

// Drops the listeners of every owner, not just those of the one given.
void Button::ReplaceListeners(const Tracked& owner, Listener listener) {
    RemoveAllListeners();
    AddListener(owner, std::move(listener));
}

void Button::Click() {
    if (!interactable) return;
    // Copies, because a handler may rebind or destroy the button.
    const Signal<> listeners = listeners_;
    // The loop runs over its own copy, and nothing after the first Send may touch a member, since
    // the button may be gone by then.
    for (const BoundMessage& handler : std::vector(onClick)) {
        handler.Send();
    }
    listeners.Emit();
}

float Button::Depth() const {
    if (sunk_) return 1;
    if (!risingSince_) return 0;
    // Falls evenly over the rise time: 0.045 seconds after release the depth is 0.5, and from 0.09
    // on it stays 0.
    return std::max(0.0f, 1 - static_cast<float>(Time::RealNow() - *risingSince_) / kRiseSeconds);
}

void Button::OnPress(Vec2 /*point*/) {
    pressed_ = interactable;
}

void Button::OnMove(Vec2 point) {
    SetSunk(pressed_ && interactable && Owner().WorldRect().Contains(point));
}

void Button::OnRelease(bool clicked) {
    SetSunk(false);
    // The press is cleared before Click, which comes last because a handler may destroy the
    // button.
    if (std::exchange(pressed_, false) && clicked) Click();
}

void Button::SetSunk(bool sunk) {
    // Only the change from sunk to raised starts the clock, so a release after the finger has slid
    // off does not replay the rise.
    if (std::exchange(sunk_, sunk) && !sunk) risingSince_ = Time::RealNow();
}

ButtonLooks::ButtonLooks() {
    for (const auto& button : FindComponents<Button>()) {
        const float depth = button->Depth();
        if (depth == 0 && button->interactable) continue;
        Object& face = button->face ? *button->face : button->Owner();
        Layout layout = face.GetLayout();
        // Saved before any change, as the destructor has nothing else to restore from.
        resting_.push_back({face, layout, face.Opacity()});

        const float scale = Lerp(1.0f, button->pressScale, depth);
        layout.position.y -= button->sink * depth;
        layout.scale *= Vec3(scale, scale, 1);
        face.SetLayout(layout);
        if (!button->interactable) face.SetOpacity(face.Opacity() * kDimmedOpacity);
    }
}

// Backwards, because two buttons may share a face.
ButtonLooks::~ButtonLooks() {
    // Two dimmed buttons on one face of opacity 1 save 1 and then 0.55; undone in reverse, the
    // face ends at 1. Faces destroyed meanwhile are skipped.
    for (auto entry = resting_.rbegin(); entry != resting_.rend(); ++entry) {
        if (Object* face = entry->face.Get()) {
            face->SetLayout(entry->layout);
            face->SetOpacity(entry->opacity);
        }
    }
}

}  // namespace tumbra
