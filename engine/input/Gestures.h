#pragma once

#include <vector>

#include "engine/input/Finger.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The argument of "OnFingerDown", "OnFingerUp" and "OnTap".
struct FingerEvent {
    Finger finger;
    Handle<Object> selection;  ///< The object whose collider the finger first touched, if any.
};

enum class GesturePhase { Started, Updated, Ended };

/// The argument of "OnDrag". Every finger makes a drag of its own, which is updated in each frame.
struct DragGesture {
    GesturePhase phase = GesturePhase::Started;
    Finger finger;  ///< With its start and current position and its movement in this frame.
    Handle<Object> startSelection;
};

/// While one is active, touches are reported as messages to the object whose collider they began on, and to
/// `listener`. Of a touch that a widget takes, the listener hears only finger down and up. A touch that is
/// cut short, by switching this off or by losing the focus, still gets its `Ended` and its finger up.
class Gestures : public Component {
public:
    /// In canvas units: how far a finger moves before it drags, and how far it may stray and still tap.
    static constexpr float kDragThreshold = 3;
    static constexpr float kTapTolerance = 20;

    static void Describe(Describer& type);
    static std::vector<Handle<Gestures>> Active();

    Handle<Object> listener;
};

}  // namespace tumbra
