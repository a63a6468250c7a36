#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Turns its object clockwise, also while game time stands still.
class LoadingSpinner : public Component {
public:
    static void Describe(Describer& type);

    float speed = 240;  ///< Degrees a second.

private:
    void OnUpdate() override;
};

/// Notes when the first frames of the run are over.
class LoadingHide : public Component {
public:
    static bool fakeLoadingHided();

private:
    void OnUpdate() override;
};

}  // namespace tumbra
