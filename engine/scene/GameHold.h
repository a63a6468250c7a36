#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Stops game time for as long as it is active, whatever the time scale is or becomes: the game is behind
/// something that is no part of it. Real time goes on, and so does any `Sway` below it.
class GameHold : public Component {
public:
    static bool IsActive();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tumbra
