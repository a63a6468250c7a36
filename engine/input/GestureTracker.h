#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/input/Gestures.h"

namespace tumbra {

/// Turns one touch into the messages that `Gestures` promises.
class GestureTracker {
public:
    /// A `swallowed` touch belongs to a widget, and neither drags nor taps.
    void Begin(const Finger& finger, Handle<Object> selection, bool swallowed);
    void Follow(const Finger& finger);

private:
    void StartDrag(const Finger& finger);
    void End(const Finger& finger, bool tapped);
    void SendDrag(GesturePhase phase, const Finger& finger) const;
    void Send(std::string_view message, const std::any& argument) const;

    std::vector<Handle<Gestures>> sources_;  ///< Empty while the touch is not reported.
    std::vector<Handle<Object>> receivers_;
    Handle<Object> selection_;
    bool swallowed_ = false;
    bool dragging_ = false;
    bool strayed_ = false;
};

}  // namespace tumbra
