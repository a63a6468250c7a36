#pragma once

#include <string_view>

#include "core/board/BoardRules.h"
#include "engine/scene/Component.h"

namespace tumbra {

class BoxCollider;
class Camera;
struct DragGesture;

/// Lets the player slide its brick along the free cells of its row. While disabled it ignores drags.
class TBDragToMoveCustom : public Component {
public:
    static void Describe(Describer& type);

    void HandleDrag(const DragGesture& gesture);
    bool Dragging() const { return dragging_; }

    /// A `reason` says what unusual thing ended the drag, for the log.
    void KillTheGhost(std::string_view reason = {});
    /// Where a screen point lies on the drag surface, or else at the depth of `refPos`; nothing for a miss.
    std::optional<Vec3> ProjectScreenPointOnDragPlane(Vec3 refPos, Vec2 screenPos) const;

    Handle<BoxCollider> DragPlaneCollider;
    float DragPlaneOffset = 0;
    Handle<Camera> RaycastCamera;  ///< The scene's own when empty.

private:
    void OnDisable() override;
    void OnFingerDown();

    void BeginDrag(const DragGesture& gesture);
    void FollowFinger(Vec2 screenPos);
    void EndDrag(Vec2 screenPos);
    void ReleaseBoard();
    void CreateGhost();
    /// In cells, from where the drag was recognised and within the free ones.
    std::optional<float> PullAt(Vec2 screenPos) const;
    void SetShift(float cells);

    bool dragging_ = false;
    int brickId_ = 0;
    int draggingFinger_ = 0;
    Vec3 startPosition_{0};
    float fingerStartX_ = 0;
    MoveSpace moveSpace_;
    Handle<Object> ghost_;
};

}  // namespace tumbra
