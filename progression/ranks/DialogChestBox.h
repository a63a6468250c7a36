#pragma once

#include "progression/ranks/CongratulationKind.h"
#include "progression/ranks/SteppedDialog.h"

namespace tumbra {

/// The chest of a rank-up. A tap opens it, and it presents one card after another. It only shows: the rewards
/// are already in the profile.
class DialogChestBox : public SteppedDialog {
public:
    static void Describe(Describer& type);

    /// The queue holds one card at least.
    void init(CongratulationQueue cards, int rank, int gems);
    void OpenChestUp();

    Handle<Object> imgChestClosed;
    Handle<Object> imgChestOpen;
    Handle<Object> OpenChestEffect;
    Vec3 FirstPos{0, 47.8f, 0};
    Vec3 UpPointInJump{0, -100, 0};
    Vec3 LastPos{0, -390, 0};

private:
    void OnCreate() override;

    void GoDown();
    void ShowNextCard();
    void OnCardClosed();
    void Jump();
    TweenDefinition MoveChest(Vec3 target, float seconds, Pattern pattern, float power, Action next);

    CongratulationQueue congratulationType;
    int unlockRank = 0;
    int giftedDiamond = 0;
};

}  // namespace tumbra
