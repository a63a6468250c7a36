#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Leads out of a scene that holds no game, by a button or the back key.
class WayHome : public Component {
public:
    static void Describe(Describer& type);
    static void GoHome();

private:
    void OnStart() override;
};

}  // namespace tumbra
