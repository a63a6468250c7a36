#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class Object;

/// Shows the state of a switch: the mark of that state, and the knob in the place of the mark that is hidden,
/// so that the knob stands at the end of the track while on and at its start while off. The places are the
/// marks' own, which a `RightToLeftRow` on the track turns round together with the knob.
class SwitchKnob : public Component {
public:
    static void Describe(Describer& type);

    void Show(bool on);

    Handle<Object> knob, onMark, offMark;
};

}  // namespace tumbra
