/*
 * Passes messages from the scene on to the code that does the work: rating goes to the ads
 * manager, and a player's connection goes to the sync runner after the social id is logged. It
 * keeps no state.
 */
#include "services/social/GameCenterUtil.h"

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "platform/SignIn.h"
#include "services/sync/SyncRunner.h"
#include "shop/ads/Kov_AdsManage.h"

namespace tumbra {

TUMBRA_COMPONENT(GameCenterUtil);

void GameCenterUtil::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("SubmitSinglePlayerScore", &GameCenterUtil::SubmitSinglePlayerScore)
        .Message("RateClicked", &GameCenterUtil::RateClicked)
        .Message("OnPlayerConnectedSaveThisState", &GameCenterUtil::OnPlayerConnectedSaveThisState);
}

void GameCenterUtil::RateClicked() {
    Kov_AdsManage::RateMe();
}

void GameCenterUtil::OnPlayerConnectedSaveThisState() {
    // Bookkeeping that fails is logged and forgotten, the first line included.
    Guarded("OnPlayerConnectedSaveThisState", [] {
        printSocialID();
        // The namespace is needed, because inside the class the bare name finds the method without
        // parameters, which hides the free function.
        tumbra::OnPlayerConnectedSaveThisState("Did not submit");
    });
}

void GameCenterUtil::printSocialID() {
    Log::Info("#### SYNC Social Id : {}", Service<platform::SignIn>().User().id);
}

}  // namespace tumbra
