#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// A text in the world that rises, fades and then destroys its object.
class RisingText : public Component {
public:
    static void Describe(Describer& type);
    /// One of the eight directions around a point, clockwise from straight up.
    static Vec3 GetOffset(int i);

    /// Its alpha is not used.
    Color color;

protected:
    void OnUpdate() override;

    Vec3 risePerSecond_{0, 1, 0};
    /// Anything above 1 is opaque, which holds the fade back.
    float alpha_ = 5;
    float alphaLossPerSecond_ = 5;
};

/// The points of a cleared brick.
class RisingPointText : public RisingText {
public:
    /// Every points text rises one cell in one second, whatever pace is asked for.
    void Setup(const std::string& points, float duration, float riseSpeed);
};

/// A slow gem text, with the words that its template gives it.
class RisingPointGems : public RisingText {
public:
    void Setup(const std::string& gemsEarned, float duration, float riseSpeed);

private:
    void OnStart() override { alphaLossPerSecond_ = 1; }
};

}  // namespace tumbra
