#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Makes a brick blink now and then; high on the board it looks up at the jaws instead. The brick's first
/// child is its body, and every sprite below that is an eye, which covers the painted one while it is shown.
class WinkAnimation : public Component {
public:
    void WaitAndStartWink();

    /// False stops the blinking for good.
    bool worksForMe = true;

private:
    static constexpr int kNoColor = -1;

    void OnStart() override;

    int colorId = kNoColor;
};

}  // namespace tumbra
