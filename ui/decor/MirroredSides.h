#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace tumbra {

class Image;

/// Draws the picture of the `Image` beside it once more on each side, mirrored, so that land drawn for a
/// phone runs on without an edge across a wide screen. The copies follow the picture and colour as they
/// change.
class MirroredSides : public Component {
public:
    static void Describe(Describer& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    std::array<Handle<Image>, 2> sides_;
};

}  // namespace tumbra
