#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// Draws everything at and below its object as one layer, in tree order. Layers and the graphics outside any
/// layer (which have order 0) are drawn by rising `sortOrder`, then from far to near, then in tree order. A
/// layer inside another is sorted on its own.
class Layer : public Component {
public:
    static void Describe(Describer& type);

    int sortOrder = 0;
    /// While false, nothing at or below the object takes the pointer.
    bool takesInput = true;
};

/// A layer that covers the screen. It sizes, scales and centres its object (keeping its depth) so that it
/// measures at least `kReferenceSize` canvas units and exactly that along one axis.
class Canvas : public Layer {
public:
    static constexpr Vec2 kReferenceSize{750, 1334};

    /// Canvas units per screen pixel.
    static float UnitsPerPixel();
    /// Makes every active canvas cover the camera's present view.
    static void FitAll();

private:
    void OnCreate() override { CoverScreen(); }
    void OnEnable() override { CoverScreen(); }
    void OnLateUpdate() override { CoverScreen(); }
    void OnScreenResize() override { CoverScreen(); }

    void CoverScreen();
};

/// Cuts off what is drawn below its object, and the pointer there, at the object's rectangle.
class Clip : public Component {};

/// Whether `a` is drawn later than `b`.
bool IsDrawnOver(const Object& a, const Object& b);

}  // namespace tumbra
