#pragma once

#include "hud/effects/RisingPointText.h"

namespace tumbra {

/// A rising combo text with an outline of a fixed width on screen.
class RisingPointMultiplier : public RisingText {
public:
    static void Describe(Describer& type);
    /// When time was granted, `duration` is the number of seconds that the text names.
    void Setup(float duration, float riseSpeed, int multiplier, int timeGranted);

    float pixelSize = 2;
    Color outlineColor{1, 0.92f, 0.016f};
    /// Doubles the outline on a screen wider or higher than `doubleResolution` pixels.
    bool resolutionDependant = false;
    float doubleResolution = 1024;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    int multiplier_ = 1;
};

}  // namespace tumbra
