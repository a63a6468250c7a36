#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// A component that takes the pointer over its object's rectangle, from one finger at a time. Its hooks get
/// points in the world.
class PointerTarget : public Component {
protected:
    /// While false, the pointer passes through.
    virtual bool TakesPointer() const { return true; }
    /// Whether to take over, and keep, a press on or within this object that has come so far (canvas units).
    virtual bool ClaimsDrag(Vec2 /*travel*/) const { return false; }

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnMove(Vec2 /*point*/) {}
    /// Ends every press. `clicked` tells that the finger lifted over this target.
    virtual void OnRelease(bool /*clicked*/) {}
    /// Returns false to pass the wheel on to the targets around this one.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class PointerRouter;
};

/// Swallows the pointer over its rectangle, for the widgets and the colliders under it.
class InputBlocker : public PointerTarget {};

}  // namespace tumbra
