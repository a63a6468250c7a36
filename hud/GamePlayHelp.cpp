/*
 * Pops a help panel up from 0.6 of its size when the PopHelp message arrives, as long as
 * canShowAgain holds.
 */
#include "hud/GamePlayHelp.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(GamePlayHelp);

void GamePlayHelp::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("pnlOfferHelp", &GamePlayHelp::pnlOfferHelp).Message("PopHelp", &GamePlayHelp::PopHelp);
}

void GamePlayHelp::PopHelp() {
    if (!canShowAgain) return;
    // Shrunk before it is activated, so that it never shows at full size first.
    pnlOfferHelp->SetLocalScale({0.6f, 0.6f, 1});
    pnlOfferHelp->SetActive(true);
    tween::ScaleTo(*pnlOfferHelp, Vec3(1), {.time = 0.5f, .ease = Ease::OutElastic});
}

}  // namespace tumbra
