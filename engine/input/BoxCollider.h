#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// A box that gestures select and triggers touch.
///
/// A trigger takes no pointer. For each collider that it comes to touch it sends "OnTriggerEnter" to its own
/// object, with the other's `Handle<Object>`. Its way since the last frame is swept, so however fast it moves
/// it meets every collider, nearest first, until it is destroyed or switched off.
class BoxCollider : public Component {
public:
    static void Describe(Describer& type);
    /// The engine calls this once a frame, after everything has moved.
    static void CheckTriggers();

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    Rect LocalRect() const { return {offset - size * 0.5f, offset + size * 0.5f}; }
    Rect WorldRect() const;

    Vec2 size{1};  ///< In the object's own units.
    Vec2 offset{0};

private:
    void OnEnable() override;
    void OnStart() override;

    bool IsLive() const;
    void Sweep();

    bool trigger_ = false;
    std::optional<Vec2> lastCenter_;
    std::vector<Handle<BoxCollider>> touching_;
};

}  // namespace tumbra
