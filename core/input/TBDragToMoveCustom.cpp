/*
 * Lets a finger slide a brick along its row and hands the result to the game logic. `BeginDrag`
 * records the start, the room on both sides and the finger; the later steps place the brick at
 * that start plus a shift, so errors do not add up over a drag. A `FingerMove` animation stands
 * for the drag from `BeginDrag` to `ReleaseBoard`, so each way out of a drag has to pass through
 * `ReleaseBoard`.
 */
#include "core/input/TBDragToMoveCustom.h"

#include <algorithm>
#include <cmath>

#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/input/FingerManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Gestures.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

/// A brick clicks onto a whole cell from this near.
constexpr float kSnapDistance = 0.1f;
/// The only place where the tutorial's brick may land.
constexpr float kTutorialTargetX = 2.5f;

constexpr float kHighlightHeight = 9.959874f;
constexpr float kHighlightY = 4.502f;
constexpr float kHighlightDepth = 3;

constexpr float kGhostDepth = -0.65f;
constexpr float kGhostOpacity = 0.3f;
constexpr float kGhostFaintestOpacity = 0.1f;
constexpr float kGhostPulseSeconds = 1.5f;

Handle<Object> Highlighter() {
    const Handle<Main> main = SingletonManager::Instance().Main();
    return main ? main->CreatedHighlighter : nullptr;
}

void MoveHighlighter(float x) {
    if (const Handle<Object> highlight = Highlighter())
        highlight->SetLocalPosition({x, kHighlightY, kHighlightDepth});
}

}  // namespace

TUMBRA_COMPONENT(TBDragToMoveCustom);

void TBDragToMoveCustom::Describe(Describer& type) {
    using Self = TBDragToMoveCustom;
    Component::Describe(type);
    type.Field("DragPlaneCollider", &Self::DragPlaneCollider)
        .Field("DragPlaneOffset", &Self::DragPlaneOffset);
    type.Field("RaycastCamera", &Self::RaycastCamera);
    type.Message("OnDrag", &Self::HandleDrag).Message("OnFingerDown", &Self::OnFingerDown);
}

void TBDragToMoveCustom::OnFingerDown() {
    const Handle<Object> highlight = Highlighter();
    if (!highlight || !FingerManager::SingleInstance().CanDrag()) return;
    // Switching it off first makes it activate anew even if it was still on from an earlier touch.
    highlight->SetActive(false);
    highlight->SetActive(true);
    highlight->SetLocalScale({Owner().LocalScale().x, kHighlightHeight, 1});
    MoveHighlighter(Owner().Position().x);
}

void TBDragToMoveCustom::HandleDrag(const DragGesture& gesture) {
    // This also keeps the disabled copy of this component on the ghost from acting.
    if (!IsEnabled()) return;
    if (gesture.phase == GesturePhase::Started) {
        // Further fingers cannot take over: events of another finger fail the id test below.
        if (FingerManager::SingleInstance().CanDrag()) BeginDrag(gesture);
    } else if (dragging_ && gesture.finger.id == draggingFinger_) {
        if (gesture.phase == GesturePhase::Updated) {
            FollowFinger(gesture.finger.position);
        } else {
            EndDrag(gesture.finger.position);
        }
    }
}

void TBDragToMoveCustom::BeginDrag(const DragGesture& gesture) {
    // An object without an id falls back to 0. If the board has no such brick, `getMoveSpace`
    // throws before `dragging_` is set, so no half-begun drag is left.
    brickId_ = BrickIdOf(Owner()).value_or(0);
    moveSpace_ = FingerManager::SingleInstance().getMoveSpace(brickId_);
    dragging_ = true;
    draggingFinger_ = gesture.finger.id;
    // Ends a running hint first, which puts the brick back in its place before the ghost is copied
    // from it.
    Owner().SendMessage("EndAnimation");

    // Taken from the matrix, since a hint may only just have let go of the object.
    startPosition_ = GameData::SingleInstance().boardMatrix.Find(brickId_)->Position();
    // Later pulls are measured from this point, so the brick does not jump to the finger. If the
    // finger is off the plane, the brick's own position takes its place.
    fingerStartX_ =
        ProjectScreenPointOnDragPlane(startPosition_, gesture.finger.position).value_or(startPosition_).x;
    Guarded("the ghost of a drag", [this] { CreateGhost(); });
    AnimTimingManager::SingleInstance().StartAnim({brickId_, AnimTypeEnum::FingerMove});
}

void TBDragToMoveCustom::FollowFinger(Vec2 screenPos) {
    const std::optional<float> pull = PullAt(screenPos);
    // Off the drag plane the brick stays where the last update left it.
    if (!pull) return;
    const float nearestCell = std::round(*pull);
    // A pull of 1.93 is within 0.1 of 2 and snaps to it, while 1.85 is followed as it is.
    SetShift(std::abs(*pull - nearestCell) < kSnapDistance ? nearestCell : *pull);
    MoveHighlighter(Owner().Position().x);
}

void TBDragToMoveCustom::EndDrag(Vec2 screenPos) {
    KillTheGhost();
    // Rounds to the nearest cell, with halves going to the even one by default: 0.5 gives 0 and
    // 1.5 gives 2. Without a finger position the brick's present shift decides. The clamped limits
    // are whole cells, so rounding cannot pass them.
    const float cells = std::nearbyint(PullAt(screenPos).value_or(Owner().Position().x - startPosition_.x));
    const Vec3 landing = startPosition_ + Vec3(cells, 0, 0);
    SetShift(cells);
    // Comes before `ObjectDragged`, so that the game logic does not find the finished drag still
    // registered as an animation.
    ReleaseBoard();

    if (cells == 0) {
        SoundTrigger::Instance().PlayBlockNoMove();
    } else if (GameData::SingleInstance().TutorialMode && landing.x != kTutorialTargetX) {
        SetShift(0);
    } else {
        SoundTrigger::Instance().PlayBlockReleased();
        GameLogic::SingleInstance().ObjectDragged(brickId_, startPosition_, landing);
    }
}

// A drag that is cut short must not hold the board for ever, nor leave its brick between two cells.
void TBDragToMoveCustom::OnDisable() {
    if (!dragging_ || Scene::IsUnloading()) return;
    KillTheGhost("ProblemOnDisable");
    SetShift(0);
    ReleaseBoard();
}

void TBDragToMoveCustom::ReleaseBoard() {
    dragging_ = false;
    AnimTimingManager::SingleInstance().StopAnim({brickId_, AnimTypeEnum::FingerMove});
}

std::optional<float> TBDragToMoveCustom::PullAt(Vec2 screenPos) const {
    const std::optional<Vec3> finger = ProjectScreenPointOnDragPlane(startPosition_, screenPos);
    if (!finger) return std::nullopt;
    // With 2 free cells to the left and 1 to the right, a finger 3.4 cells to the right pulls by
    // 1, and one 5 cells to the left by -2.
    return std::clamp(finger->x - fingerStartX_, static_cast<float>(-moveSpace_.left),
                      static_cast<float>(moveSpace_.right));
}

void TBDragToMoveCustom::SetShift(float cells) {
    Owner().SetPosition(startPosition_ + Vec3(cells, 0, 0));
}

std::optional<Vec3> TBDragToMoveCustom::ProjectScreenPointOnDragPlane(Vec3 refPos, Vec2 screenPos) const {
    const Vec2 point = (RaycastCamera ? *RaycastCamera : Camera::Main()).ScreenToWorld(screenPos);
    // Without a collider the plane is unbounded and lies at the depth of `refPos`. With one,
    // points outside its rectangle give nothing.
    if (!DragPlaneCollider) return Vec3(point, refPos.z);
    if (!DragPlaneCollider->WorldRect().Contains(point)) return std::nullopt;
    return Vec3(point, DragPlaneCollider->Owner().Position().z - DragPlaneOffset);
}

// The ghost is a picture only: nothing finds it as a brick, and no finger hits it.
void TBDragToMoveCustom::CreateGhost() {
    // The copy is made inactive and stays so until its tag is cleared and its components are
    // disabled; otherwise it could act as a second brick for a moment.
    ghost_ = Clone(Owner(), {.position = Vec3(Vec2(startPosition_), kGhostDepth), .active = false});
    ghost_->SetName("ghost_" + Owner().Name());
    ghost_->SetTag("");
    for (const auto& component : ghost_->Components()) {
        component->SetEnabled(false);
    }
    ghost_->SetLocalScale(Vec3(BrickWidth(brickId_), 1, 1));
    ghost_->SetOpacity(kGhostOpacity);
    ghost_->SetActive(true);

    const Template& sparkle = SingletonManager::Instance().Main()->templateSparkleSpawner;
    // A sparkle spawner on the brick is copied along with it and is switched off here. Such a
    // ghost does not pulse.
    if (const Handle<Object> spawner = ghost_->FindChild(sparkle.Name())) {
        spawner->SetActive(false);
        Log::Error("Bonus Block?True CreatedGhost null?False");
    } else {
        tween::OpacityTo(*ghost_, kGhostFaintestOpacity,
                         {.time = kGhostPulseSeconds, .ease = Ease::Linear, .loop = Loop::PingPong});
    }
}

void TBDragToMoveCustom::KillTheGhost(std::string_view reason) {
    // There may be no ghost, as after an earlier call. A reason is passed when the drag was cut
    // short, and is then logged.
    if (!ghost_) return;
    ghost_->Destroy();
    ghost_ = nullptr;
    if (!reason.empty()) Log::Error("The Ghost is alive and the owner block is {} in unusual way", reason);
}

}  // namespace tumbra
