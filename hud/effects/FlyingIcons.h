#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

// Each icon flies from the moment it is created, and removes itself when its work is done.

/// A star of a combo. It flies to the score corner, which flashes when the star has faded.
class ComboScoreIcon : public Component {
    void OnCreate() override;
};

/// A second won. It flies to the clock, and adds its second when it has faded.
class ComboTimeIcon : public Component {
    void OnCreate() override;
};

/// Flies from a bonus brick to the gem counter. The gems are already in the wallet.
class BonusGemIcon : public Component {
    void OnCreate() override;
};

}  // namespace tumbra
