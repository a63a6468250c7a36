#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tumbra {

class BoxCollider;
struct DragGesture;

/// Pans its object, such as a camera, up and down by drags. The object needs a `Gestures` that it listens to.
class TBPan_Custom : public Component {
public:
    static void Describe(Describer& type);

    /// Both keep the object's depth.
    void TeleportTo(Vec3 worldPos);
    void FlyTo(Vec3 worldPos);

    float sensitivity = 0.1f;
    float smoothSpeed = 10;  ///< 0 follows the finger without lag.
    Handle<BoxCollider> moveArea;
    Signal<TBPan_Custom&, Vec3> OnPan;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDrag(const DragGesture& gesture);

    Vec3 idealPos_{0};
    float fingerRise_ = 0;  ///< In pixels, since the last update.
};

}  // namespace tumbra
