#pragma once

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

    Color color;
};

}  // namespace tumbra
