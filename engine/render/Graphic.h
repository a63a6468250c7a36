#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

class DrawList;

/// A component that draws. Drawing changes nothing that the game can see.
class Graphic : public Component {
public:
    static void Describe(Describer& type);

    /// `tint` is `color` with the opacity of the object and its parents applied.
    virtual void Draw(DrawList& list, Color tint) const = 0;
    /// Draws, into a list that is never shown, the art that the graphic will show once it is switched on, so
    /// that the art can be made ahead; by default what it would draw now.
    virtual void DrawAhead(DrawList& list) const { Draw(list, color); }

    /// Notes where the graphic is drawn in this frame, and tells whether it stood elsewhere in the one
    /// before.
    bool NoteMotion() const;

    Color color;

private:
    mutable Vec2 drawnAt_{0};
    mutable std::int64_t drawnInFrame_ = INT64_MIN;
};

}  // namespace tumbra
