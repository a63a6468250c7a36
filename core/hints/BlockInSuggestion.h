#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

class TWEEN;
class Template;
class Timer;

/// Plays a hint on its brick: the brick glows and wiggles towards a shadow at its destination, behind an
/// arrow.
class BlockInSuggestion : public Component {
public:
    static void Describe(Describer& type);

    /// `direction` is the move in cells, negative to the left; `length` is the brick's width.
    void ShowAnimation(int direction, const Template& destinationShadow, const Template& effect,
                       const Template& arrow, int length);
    /// Puts the brick back where it stood. Also a message, which a drag sends as it begins.
    void EndAnimation();

private:
    void OnDisable() override { EndAnimation(); }
    void OnDestroy() override;

    void StartWiggling();
    /// Begins the next wiggle, or the rest after a burst of them.
    void TweenInitializer();

    bool on_ = false;
    /// 1 for a move to the right, -1 to the left.
    float side_ = 1;
    Vec3 firstPos_{0};
    int wiggles_ = 0;
    Handle<TWEEN> tween_;
    Handle<Timer> timer_;
    // Made for the first hint and kept for the next. Only the effect is the brick's child and wiggles with
    // it.
    Handle<Object> destinationShadow_;
    Handle<Object> arrow_;
    Handle<Object> effect_;
};

}  // namespace tumbra
