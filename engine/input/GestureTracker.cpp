/*
 * Follows one finger from touch to lift and tells the object it began on and the listeners. Begin
 * fixes the receivers for the whole touch; Follow then compares the distance travelled with two
 * limits, until End empties the sources and sends the last messages, after which Follow does
 * nothing.
 */
#include "engine/input/GestureTracker.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace tumbra {

void GestureTracker::Begin(const Finger& finger, Handle<Object> selection, bool swallowed) {
    sources_ = Gestures::Active();
    selection_ = selection;
    swallowed_ = swallowed;
    receivers_ = {selection};
    for (const auto& source : sources_) {
        if (std::ranges::count(receivers_, source->listener) == 0) receivers_.push_back(source->listener);
    }
    Send("OnFingerDown", FingerEvent{finger, selection_});
}

void GestureTracker::Follow(const Finger& finger) {
    if (sources_.empty()) return;
    const auto isOn = [](const Handle<Gestures>& source) { return source && source->IsActiveAndEnabled(); };
    if (finger.cancelled || std::ranges::none_of(sources_, isOn)) return End(finger, false);

    const float distance = glm::length(finger.Travel());
    // Straying is remembered, so a finger that comes back does not tap. The limits overlap: a
    // finger that lifts after 10 units, never having gone beyond 20, ends a drag and taps as well.
    strayed_ = strayed_ || distance > Gestures::kTapTolerance;
    if (!dragging_ && !swallowed_ && distance > Gestures::kDragThreshold) StartDrag(finger);
    if (finger.wentUp) return End(finger, !swallowed_ && !strayed_);
    if (dragging_) SendDrag(GesturePhase::Updated, finger);
}

// The drag starts where the finger crossed the threshold, so that a quick flick loses none of its way.
void GestureTracker::StartDrag(const Finger& finger) {
    Finger crossing = finger;
    // At 12 units travelled the share is 3 / 12, a quarter of the way. Follow goes on in the same
    // frame with the finger's real position, as Updated or Ended.
    const float share = Gestures::kDragThreshold / glm::length(finger.Travel());
    crossing.position = Lerp(finger.startPosition, finger.position, share);
    crossing.deltaMove = Vec2(0);
    dragging_ = true;
    SendDrag(GesturePhase::Started, crossing);
}

void GestureTracker::End(const Finger& finger, bool tapped) {
    sources_.clear();
    if (dragging_) SendDrag(GesturePhase::Ended, finger);
    if (tapped) Send("OnTap", FingerEvent{finger, selection_});
    Send("OnFingerUp", FingerEvent{finger, selection_});
}

void GestureTracker::SendDrag(GesturePhase phase, const Finger& finger) const {
    Send("OnDrag", DragGesture{phase, finger, selection_});
}

void GestureTracker::Send(std::string_view message, const std::any& argument) const {
    for (const Handle<Object>& receiver : receivers_) {
        // A handler may have destroyed a later receiver.
        if (receiver) receiver->SendMessage(message, argument);
    }
}

}  // namespace tumbra
