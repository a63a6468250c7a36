/*
 * Keeps a value between 0 and a maximum and stretches the fill to match; drags, enabling and a new
 * maximum all go through SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(Slider);

void Slider::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("fill", &Slider::fill).Field("value", &Slider::value_).Field("maxValue", &Slider::maxValue_);
    type.Field("interactable", &Slider::interactable);
}

void Slider::SetValue(float value) {
    // NaN would pass through the clamp, and a negative maximum would make its range invalid.
    const float clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0f, std::max(maxValue_, 0.0f));
    const bool changed = std::exchange(value_, clamped) != clamped;
    if (fill) {
        Layout layout = fill->GetLayout();
        layout.anchorMin.x = 0;
        // A value of 30 out of 120 puts the right anchor at 0.25.
        layout.anchorMax.x = maxValue_ > 0 ? value_ / maxValue_ : 0;
        layout.size.x = 0;
        fill->SetLayout(layout);
    }
    if (changed) valueChanged.Emit(value_);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    // Clamps the old value to the new range and redraws the fill.
    SetValue(value_);
}

void Slider::OnMove(Vec2 point) {
    const Rect track = (fill && fill->Parent() ? *fill->Parent() : Owner()).WorldRect();
    SetValue(maxValue_ * (point.x - track.min.x) / track.Size().x);
}

}  // namespace tumbra
