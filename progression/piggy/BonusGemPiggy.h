#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// A flying gem that drops one gem into the piggy bank when it reaches the in-game piggy. It never starts an
/// offer.
class BonusGemPiggy : public Component {
private:
    void OnStart() override;
    void Arrive();
};

}  // namespace tumbra
