/*
 * Registers a graphic's colour as a field and detects movement between successive frames.
 */
#include "engine/render/Graphic.h"

#include "engine/Run.h"
#include "engine/scene/Describer.h"

namespace tumbra {

void Graphic::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("color", &Graphic::color);
}

bool Graphic::NoteMotion() const {
    const Vec2 place = Owner().Position();
    // Without a note from the frame just before, or on a second call within one frame, this is
    // false.
    const bool hasMoved = drawnInFrame_ + 1 == Time::FrameCount() && place != drawnAt_;
    drawnAt_ = place;
    drawnInFrame_ = Time::FrameCount();
    return hasMoved;
}

}  // namespace tumbra
