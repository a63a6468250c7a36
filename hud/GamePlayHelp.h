#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Lets a button of the scene open a help panel.
class GamePlayHelp : public Component {
public:
    static void Describe(Describer& type);
    void PopHelp();

    Handle<Object> pnlOfferHelp;
    bool canShowAgain = true;
};

}  // namespace tumbra
