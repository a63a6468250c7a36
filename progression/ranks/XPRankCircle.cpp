/*
 * Draws the XP ring and directs what follows a game. Rewards reach it as cards in a queue;
 * `ShowRankAnim` then opens the XP dialog, and when that has gone after a rank-up,
 * `ShowClosedChest` passes the queue to the chest. `RankUtility` and the XP dialog find the ring
 * through the `SingletonManager`, where it registers itself on creation.
 */
#include "progression/ranks/XPRankCircle.h"

#include <algorithm>
#include <utility>

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "hud/GUIEventListener.h"
#include "progression/ranks/DialogChestBox.h"
#include "progression/ranks/DialogXPRank.h"
#include "progression/ranks/RankUtility.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr float kFillSeconds = 1.5f;

/// What the back key does on the game-over page whenever nothing in front holds it, from the end of the XP
/// dialog on.
void LeadBackKeyHome() {
    BackButtonAction::SingleInstance().SetDefaultAction(
        [] { SingletonManager::Instance().GuiEventListener()->GoHome(); });
}

}  // namespace

TUMBRA_COMPONENT(XPRankCircle);

void XPRankCircle::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("rankCircleMask", &XPRankCircle::rankCircleMask)
        .Field("txtCurrentRank", &XPRankCircle::txtCurrentRank)
        .Field("txtXpEarned", &XPRankCircle::txtXpEarned);
    type.Message("ShowRankInformation", &XPRankCircle::ShowRankInformation);
}

void XPRankCircle::OnCreate() {
    SingletonManager::Instance().SetXPRankCircle(this);
}

void XPRankCircle::InitiateHome(int fromXpValue, int toXPValue, int rank, bool animate) {
    // Both fractions use the need of the same rank, so this animation shows progress within a rank
    // and not the step to the next.
    const float from = RankUtility::Instance().CalculateXpPercentInCurrentRank(rank, fromXpValue);
    const float to = RankUtility::Instance().CalculateXpPercentInCurrentRank(rank, toXPValue);
    txtCurrentRank->text = std::to_string(rank);
    // An animated ring is put at its start value right away, or it would keep its earlier fill
    // until the tween first writes to it.
    rankCircleMask->fillAmount = animate ? from : to;
    if (!animate) return;
    tween::Value(Owner(), from, to, [this](float fill) { rankCircleMask->fillAmount = fill; },
                 {.time = kFillSeconds});
}

void XPRankCircle::Initiate(int fromXpValue, int toXPValue, int rank, int xpIncrement, bool animate) {
    // The home screen has no text for the XP earned and can use `InitiateHome` alone.
    InitiateHome(fromXpValue, toXPValue, rank, animate);
    txtXpEarned->text = Localized("txt_GainedXP", xpIncrement);
}

void XPRankCircle::ShowRankInformation() {
    SoundTrigger::Instance().PlayButtonClick();
    UILoader::Instance().PushDialog(UIPrefabs::panelRankInfo);
}

void XPRankCircle::Collect(CongratulationKind kind, int unlockedRank) {
    unlockRank = unlockedRank;
    CongratulationType.push_back(kind);
    // At the winter rank the chest holds two cards, the rank's own reward first.
    if (unlockedRank == kWinterRank) QueueWinterCard();
}

void XPRankCircle::QueueWinterCard() {
    // Both `Collect` and the reminder in `RankUtility` can ask for this card, and the count keeps
    // it to one.
    if (std::ranges::count(CongratulationType, CongratulationKind::Winter) == 0)
        CongratulationType.push_back(CongratulationKind::Winter);
}

void XPRankCircle::ShowRankUpAndDiamondGift(int unlockedRank, int gems) {
    Collect(CongratulationKind::GemGift, unlockedRank);
    // One amount is kept for the whole queue and handed to the chest with it.
    giftedDiamond = gems;
    FinancialHelper::SingleInstance().AddPlayerGems_NoPurchase(gems, GemEarnedSources::RankUpReward);
}

void XPRankCircle::ShowRankAnim(int oldRank, int oldXP, int newRank, int newXP, int increment) {
    // A dialog that is still open over the page, such as one opened while the board was eaten, keeps its back
    // key under the XP dialog's.
    auto& dialog = UILoader::Instance().LoadUI(UIPrefabs::panelRankCircleStandalone)->Get<DialogXPRank>();
    // Set before `init` starts the first step. The action runs long after this call has returned,
    // so it captures the comparison by value. The back key gets its default with or without a
    // rank-up, and before the chest opens.
    dialog.SetOnHideCompleteAction([self = Handle(*this), rankUp = oldRank != newRank] {
        LeadBackKeyHome();
        if (rankUp) self->ShowClosedChest();
    });
    dialog.init(oldRank, oldXP, newRank, newXP, increment);
}

void XPRankCircle::ShowClosedChest() {
    auto& chest = UILoader::Instance().LoadUI(UIPrefabs::panelChestBox)->Get<DialogChestBox>();
    // The exchange leaves an empty queue for the next rank-up. The chest needs one card at least,
    // and each branch of `GiveRewardOfRank` queues one.
    chest.init(std::exchange(CongratulationType, {}), unlockRank, giftedDiamond);
}

}  // namespace tumbra
