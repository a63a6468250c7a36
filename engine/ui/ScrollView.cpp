/*
 * Turns finger drags, wheel notches and direct calls into one offset, and places the content by
 * it. OnPress takes a grip, OnMove recomputes the offset from that grip, and OnRelease drops it.
 * Late in a frame the content is arranged first; then a held view measures its speed, while a free
 * one runs Coast to carry that speed on, and PlaceContent writes the position last. Limits, View
 * and ArrangeContent need a content, which the event and frame handlers check before they call
 * them.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Run.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Describer.h"
#include "engine/ui/Stack.h"

namespace tumbra {
namespace {

// Distances are canvas units, rates are per second.
constexpr float kScrollThreshold = 14;
constexpr float kWheelStep = 110;
constexpr float kElasticity = 0.35f;  // The share of a pull beyond an end that the content follows.
constexpr float kFrictionRate = 2.5f;
constexpr float kBrakeRate = 30;  // Beyond an end.
constexpr float kApproachRate = 14;
constexpr float kVelocityRate = 25;  // How quickly the measured speed follows the finger.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kCatchSpeed = 250;  // A press on content faster than this stops it and clicks nothing.

Vec2 Within(const Rect& limits, Vec2 offset) {
    return glm::clamp(offset, limits.min, limits.max);
}

/// Multiplies the part of the offset that lies beyond the limits.
Vec2 ScaleExcess(const Rect& limits, Vec2 offset, float factor) {
    // An offset inside the limits comes back unchanged. With an end at 300 and a factor of 0.35,
    // 400 becomes 335; the inverse factor turns 335 back into 400.
    const Vec2 inside = Within(limits, offset);
    return inside + (offset - inside) * factor;
}

}  // namespace

TUMBRA_COMPONENT(ScrollView);

void ScrollView::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("content", &ScrollView::content).Field("inertia", &ScrollView::inertia);
    type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // The lower bound on the size avoids a division by zero when the content fits its view; the
    // result is then (0, 1), the top left.
    const Vec2 share = (Within(limits, offset_) - limits.min) / glm::max(limits.Size(), kRestDistance);
    return {share.x, 1 - share.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Arranging may resize the content, and the limits depend on its size.
    ArrangeContent();
    const Rect limits = Limits();
    JumpTo(Within(limits, limits.min + limits.Size() * Vec2(position.x, 1 - position.y)));
}

Rect ScrollView::Limits() const {
    // Content of 800 in a view of 500 gives 0 to 300. Content that fits, or an axis that is
    // switched off, gives 0 to 0.
    return {Vec2(0), glm::max(content->Size() - View().Size(), 0.0f) * Axes()};
}

void ScrollView::Coast(float seconds) {
    if (!inertia || glm::length(velocity_) < kRestSpeed) velocity_ = Vec2(0);
    offset_ += velocity_ * seconds;
    const Vec2 inside = Within(Limits(), offset_);
    // Each axis brakes alone. Within the limits Approach has no distance to cover and returns the
    // offset as it is; beyond them it pulls back while the speed dies quickly.
    for (const int axis : {0, 1}) {
        const bool beyond = offset_[axis] != inside[axis];
        velocity_[axis] *= std::exp(-(beyond ? kBrakeRate : kFrictionRate) * seconds);
        offset_[axis] = Approach(offset_[axis], inside[axis], seconds);
    }
}

float ScrollView::Approach(float from, float to, float seconds) {
    // The exponential makes the path independent of the frame rate: two short steps leave the same
    // rest as one long one.
    const float rest = (from - to) * std::exp(-kApproachRate * seconds);
    return std::abs(rest) < kRestDistance ? to : to + rest;
}

void ScrollView::OnCreate() {
    if (!Owner().Find<Clip>()) Owner().Add<Clip>();
}

void ScrollView::OnStart() {
    if (!content) return;
    ArrangeContent();
    PlaceContent();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    ArrangeContent();
    const float seconds = Time::RealDelta();
    if (!grip_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // A frame without duration is skipped, as it would divide by zero; lastOffset then stays,
        // so the movement counts in the next frame.
        const Vec2 measured = (offset_ - grip_->lastOffset) / seconds;
        velocity_ = Lerp(measured, velocity_, std::exp(-kVelocityRate * seconds));
        grip_->lastOffset = offset_;
    }
    // A listener of a page change may have destroyed the content.
    if (content) PlaceContent();
}

bool ScrollView::ClaimsDrag(Vec2 travel) const {
    if (glm::length(velocity_) > kCatchSpeed) return true;
    const Vec2 way = glm::abs(travel);
    return way.x > way.y ? horizontal && way.x > kScrollThreshold : vertical && way.y > kScrollThreshold;
}

void ScrollView::OnPress(Vec2 point) {
    if (!content) return;
    velocity_ = Vec2(0);
    // The elastic scaling is undone here because OnMove applies it again; otherwise content caught
    // beyond an end would jump.
    grip_ = Grip{AlongOffsets(point), ScaleExcess(Limits(), offset_, 1 / kElasticity), offset_};
}

void ScrollView::OnMove(Vec2 point) {
    if (!grip_ || !content) return;
    // Starts from the grip on every move, so the elasticity is applied once and does not build up.
    offset_ = ScaleExcess(Limits(), grip_->offset + AlongOffsets(point) - grip_->point, kElasticity);
}

void ScrollView::OnRelease(bool /*clicked*/) {
    // The measured speed is kept, and Coast goes on from it.
    grip_.reset();
}

bool ScrollView::OnWheel(float notches) {
    if (!content) return false;
    // One wheel serves one axis, and the vertical one wins when both are on.
    const Vec2 direction = vertical ? Vec2(0, 1) : Axes();
    JumpTo(Within(Limits(), offset_ - direction * notches * kWheelStep));
    return true;
}

Rect ScrollView::View() const {
    return content->Parent()->LocalRect();
}

void ScrollView::ArrangeContent() const {
    if (const Handle<Stack> stack = content->Find<Stack>(); stack && stack->IsEnabled()) stack->Arrange();
}

void ScrollView::JumpTo(Vec2 offset) {
    offset_ = offset;
    velocity_ = Vec2(0);
    PlaceContent();
}

Vec2 ScrollView::AlongOffsets(Vec2 worldPoint) const {
    // A finger moving right uncovers what lies to the left, so x changes sign; moving up uncovers
    // what lies below, which already counts as positive.
    return Vec2(Owner().WorldTransform().Undo(Vec3(worldPoint, 0))) * Vec2(-1, 1) * Axes();
}

void ScrollView::PlaceContent() const {
    const Rect view = View();
    const Rect area = content->LocalRect();
    Vec3 position = content->LocalPosition();
    // At offset 0 the left edges meet, and below it the top edges. An axis that is off keeps the
    // position the content already has.
    if (horizontal) position.x = view.min.x - area.min.x - offset_.x;
    if (vertical) position.y = view.max.y - area.max.y + offset_.y;
    if (position != content->LocalPosition()) content->SetLocalPosition(position);
}

}  // namespace tumbra
