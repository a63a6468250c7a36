#include "engine/render/Graphic.h"

#include "engine/scene/Describer.h"

namespace tumbra {

void Graphic::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("color", &Graphic::color);
}

}  // namespace tumbra
