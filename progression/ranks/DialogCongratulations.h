/*
 * Declares the card's single entry point, `init`, and the scene parts that `Describe` binds by
 * name for it to fill.
 */
#pragma once

#include "progression/ranks/CongratulationKind.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Image;
class Text;

/// The card that presents one reward of a rank-up. It gives nothing itself.
class DialogCongratulations : public Dialog {
public:
    static void Describe(Describer& type);

    // The rank goes into the title, and the gem count is read only for a gem gift.
    void init(CongratulationKind congratulationType, int unlockRank, int giftedDiamond);

    // `init` leaves one of these seven panels on.
    Handle<Object> phBoosterCharger;
    Handle<Object> phBoosterCollector;
    Handle<Object> phBoosterSmasher;
    Handle<Object> phShamanInGame;
    Handle<Object> phMaskUnlocked;
    Handle<Object> phDiamondGift;
    Handle<Object> phWinterUnlock;
    Handle<Text> txtCongratTitle;
    Handle<Text> txtConratTextDiamondFirstLine;
    Handle<Image> imgShamanMaskInCongrat;

private:
    void CongratsClearAndTypeTitle(int rank);
    void ShowReward(CongratulationKind kind, int giftedDiamond);
    void RiseFromChest();
};

}  // namespace tumbra
