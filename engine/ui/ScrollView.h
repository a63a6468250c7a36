#pragma once

#include <optional>

#include "engine/input/PointerTarget.h"

namespace tumbra {

/// Moves `content` within its parent (this object, or a viewport below it) by finger and wheel, with elastic
/// ends, and clips it. It runs on real time, so it works while the game is paused.
class ScrollView : public PointerTarget {
public:
    static void Describe(Describer& type);

    /// From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    /// While false, the content stops when the finger lifts.
    bool inertia = true;

protected:
    // An offset is how far the view has moved right and down from the content's top left corner.

    /// The offsets at which the content may rest.
    virtual Rect Limits() const;
    /// Moves the content while no finger holds it.
    virtual void Coast(float seconds);

    void OnLateUpdate() override;
    void OnRelease(bool clicked) override;

    Rect View() const;
    void ArrangeContent() const;
    void JumpTo(Vec2 offset);
    /// One frame's step of an eased move that ends exactly on the target.
    static float Approach(float from, float to, float seconds);

    Vec2 offset_{0};
    Vec2 velocity_{0};

private:
    struct Grip {
        Vec2 point;       ///< Where the finger took hold, in the direction and units of offsets.
        Vec2 offset;      ///< The offset then, as it would be without the elastic ends.
        Vec2 lastOffset;  ///< In the frame before.
    };

    void OnCreate() override;
    void OnStart() override;
    bool ClaimsDrag(Vec2 travel) const override;
    void OnPress(Vec2 point) override;
    void OnMove(Vec2 point) override;
    bool OnWheel(float notches) override;

    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 AlongOffsets(Vec2 worldPoint) const;
    void PlaceContent() const;

    std::optional<Grip> grip_;
};

}  // namespace tumbra
