/*
 * Adds passing changes to layouts and notes the numbers before and after, so that lifting can undo
 * them.
 */
#include "engine/motion/Offsets.h"

#include "engine/scene/Object.h"

namespace tumbra {
namespace {

// Exact comparison tells whether the number is still the one that was laid.
void PutBack(float& value, float shown, float rest) {
    if (value == shown) value = rest;
}

}  // namespace

void Offsets::Lay(Object& object, const Offset& offset) {
    if (offset == Offset{}) return;
    Layout layout = object.GetLayout();
    const Pose rest{layout.position, layout.scale, layout.rotation};
    layout.position += offset.move;
    layout.scale = layout.scale * offset.stretch + offset.grow;
    layout.rotation += offset.turn;
    object.SetLayout(layout);
    laid_.push_back({object, rest, {layout.position, layout.scale, layout.rotation}});
}

void Offsets::LiftAll() {
    // Newest first: rest 0, laid +5 and then +3, goes 8, 5, 0. Oldest first would find 8 instead
    // of 5 and end at 5.
    for (; !laid_.empty(); laid_.pop_back()) {
        const auto& [handle, rest, shown] = laid_.back();
        Object* object = handle.Get();
        if (!object) continue;
        Layout layout = object->GetLayout();
        for (int axis = 0; axis < 3; ++axis) {
            PutBack(layout.position[axis], shown.position[axis], rest.position[axis]);
            PutBack(layout.scale[axis], shown.scale[axis], rest.scale[axis]);
        }
        PutBack(layout.rotation, shown.rotation, rest.rotation);
        object->SetLayout(layout);
    }
}

}  // namespace tumbra
