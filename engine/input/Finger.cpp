/*
 * Scales a finger's way from screen pixels to canvas units.
 */
#include "engine/input/Finger.h"

#include "engine/render/Canvas.h"

namespace tumbra {

Vec2 Finger::Travel() const {
    return (position - startPosition) * Canvas::UnitsPerPixel();
}

}  // namespace tumbra
