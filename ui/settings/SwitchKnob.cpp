/*
 * Shows one of two marks and moves the knob to the horizontal place of the other.
 */
#include "ui/settings/SwitchKnob.h"

#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"

namespace tumbra {

TUMBRA_COMPONENT(SwitchKnob);

void SwitchKnob::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("knob", &SwitchKnob::knob)
        .Field("onMark", &SwitchKnob::onMark)
        .Field("offMark", &SwitchKnob::offMark);
}

void SwitchKnob::Show(bool on) {
    onMark->SetActive(on);
    offMark->SetActive(!on);
    const Layout& hidden = (on ? offMark : onMark)->GetLayout();
    // Starts from the knob's own layout and takes over horizontal values only, so its size and
    // height stay. Anchors and pivot come along because the position is measured from them.
    Layout place = knob->GetLayout();
    place.anchorMin.x = hidden.anchorMin.x;
    place.anchorMax.x = hidden.anchorMax.x;
    place.pivot.x = hidden.pivot.x;
    place.position.x = hidden.position.x;
    knob->SetLayout(place);
}

}  // namespace tumbra
