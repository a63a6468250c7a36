#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// A brick's ice. These are only the looks: its feature says whether it is frozen.
class ThemeAnimation : public Component {
public:
    static void Describe(Describer& type);

    void FreezeMe();
    void UnFreezeMe();

    Handle<Object> FrozenFront;  ///< Optional.
};

}  // namespace tumbra
