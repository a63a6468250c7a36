#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Sets the frame rate for its scene.
class MaxFPS : public Component {
public:
    static void Describe(Describer& type);

    int maxFPS = 60;

private:
    void OnEnable() override;
};

}  // namespace tumbra
