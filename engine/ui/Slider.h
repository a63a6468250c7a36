#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerTarget.h"

namespace tumbra {

/// A value from 0 to a maximum, shown as the share of its parent's width that `fill` spans.
class Slider : public PointerTarget {
public:
    static void Describe(Describer& type);

    float Value() const { return value_; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    Handle<Object> fill;
    /// While false this is a progress bar, and the pointer passes through.
    bool interactable = true;
    Signal<float> valueChanged;

private:
    void OnEnable() override { SetValue(value_); }
    bool TakesPointer() const override { return interactable; }
    bool ClaimsDrag(Vec2 /*travel*/) const override { return true; }
    void OnMove(Vec2 point) override;

    float value_ = 0;
    float maxValue_ = 1;
};

}  // namespace tumbra
