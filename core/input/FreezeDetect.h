#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Switches the board's gestures back on when a dialog has left them off and nothing should block them.
class FreezeDetect : public Component {
public:
    /// Does nothing in a scene without this component.
    static void Check();

private:
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
};

}  // namespace tumbra
