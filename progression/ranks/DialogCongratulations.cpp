/*
 * Dresses the card for one reward of a rank-up and lets it grow out of the chest. `init` clears
 * first, since showing a reward only switches a panel on, then shows the reward and starts the
 * rise. The order matters to the title too: clearing writes the rank line, and the winter reward
 * replaces it. The wording comes from the localization and the current skin, the mask picture from
 * the index in the profile.
 */
#include "progression/ranks/DialogCongratulations.h"

#include "core/SingletonManager.h"
#include "core/state/UserPref.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/skins/SkinManager.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr Vec2 kCardSize{600, 865};
constexpr Vec3 kStartScale{0.5f, 0.5f, 1};
constexpr Vec3 kStartPosition{0, -200, 1};
constexpr float kRiseSeconds = 0.3f;

// The booster panels do not all use the same child name for the name text, so the caller passes
// it; the description is `txtCongratText2` in each. Both texts follow the skin in use.
void ShowBooster(Object& panel, std::string_view nameText, BoosterName booster) {
    panel.SetActive(true);
    panel.Child(nameText).Get<Text>().text = Localized(CurrentSkin().GetBoosterName(booster));
    panel.Child("txtCongratText2").Get<Text>().text = Localized(CurrentSkin().GetBoosterDesc(booster));
}

// `UnlockNextShamanMask` makes a new mask the worn one, so on a mask card the index already points
// at the reward. This needs a shaman in the scene for his list, and `at` throws if the index lies
// outside it.
Picture WornMask() {
    const ShamanRanking& shaman = *SingletonManager::Instance().ShamanRanking();
    return shaman.shamanMaskList.at(static_cast<std::size_t>(CurrentProfile().ShamanMaskIndex));
}

}  // namespace

TUMBRA_COMPONENT(DialogCongratulations);

void DialogCongratulations::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("phBoosterCharger", &DialogCongratulations::phBoosterCharger)
        .Field("phBoosterCollector", &DialogCongratulations::phBoosterCollector)
        .Field("phBoosterSmasher", &DialogCongratulations::phBoosterSmasher)
        .Field("phShamanInGame", &DialogCongratulations::phShamanInGame)
        .Field("phMaskUnlocked", &DialogCongratulations::phMaskUnlocked)
        .Field("phDiamondGift", &DialogCongratulations::phDiamondGift)
        .Field("phWinterUnlock", &DialogCongratulations::phWinterUnlock)
        .Field("txtCongratTitle", &DialogCongratulations::txtCongratTitle)
        .Field("txtConratTextDiamondFirstLine", &DialogCongratulations::txtConratTextDiamondFirstLine)
        .Field("imgShamanMaskInCongrat", &DialogCongratulations::imgShamanMaskInCongrat);
}

void DialogCongratulations::init(CongratulationKind congratulationType, int unlockRank, int giftedDiamond) {
    CongratsClearAndTypeTitle(unlockRank);
    ShowReward(congratulationType, giftedDiamond);
    RiseFromChest();
}

void DialogCongratulations::CongratsClearAndTypeTitle(int rank) {
    // One panel for each kind that `ShowReward` handles. A panel left out of this list would keep
    // the state it had and could show beside the reward.
    for (const Handle<Object>& panel : {phBoosterCharger, phBoosterCollector, phBoosterSmasher,
                                        phShamanInGame, phMaskUnlocked, phDiamondGift, phWinterUnlock}) {
        panel->SetActive(false);
    }
    txtCongratTitle->text = Localized("txt_NewRank", rank);
}

void DialogCongratulations::ShowReward(CongratulationKind kind, int giftedDiamond) {
    // There is no default: a kind without a case would leave a card with a title and no panel.
    switch (kind) {
        case CongratulationKind::Charger:
            return ShowBooster(*phBoosterCharger, "txtCongratText1_2", BoosterName::BlowingBrick);
        case CongratulationKind::Collector:
            return ShowBooster(*phBoosterCollector, "txtCongratText1_1", BoosterName::CleanColor);
        case CongratulationKind::Smasher:
            return ShowBooster(*phBoosterSmasher, "txtCongratText1_1", BoosterName::CleanBoard);
        case CongratulationKind::Shaman:
            return phShamanInGame->SetActive(true);
        case CongratulationKind::Mask:
            imgShamanMaskInCongrat->picture = WornMask();
            return phMaskUnlocked->SetActive(true);
        case CongratulationKind::GemGift:
            txtConratTextDiamondFirstLine->text = Localized("txt_Financial_Gems", giftedDiamond);
            return phDiamondGift->SetActive(true);
        case CongratulationKind::Winter:
            txtCongratTitle->text = Localized("txt_Btn_GoToWinterHome");
            return phWinterUnlock->SetActive(true);
    }
}

void DialogCongratulations::RiseFromChest() {
    Object& card = Owner();
    card.SetSize(kCardSize);
    // Scale and position are set before the tweens start, so that these run from here: in 0.3 s
    // the card grows from half to full size and climbs from y -200 to 0, with `OutBack` carrying
    // it a little past the end before it settles.
    card.SetLocalScale(kStartScale);
    card.SetLocalPosition(kStartPosition);
    tween::ScaleTo(card, Vec3(1), {.time = kRiseSeconds});
    tween::MoveYTo(card, 0, {.time = kRiseSeconds, .ease = Ease::OutBack, .space = Space::Local});
}

}  // namespace tumbra
