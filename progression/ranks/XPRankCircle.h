#pragma once

#include "engine/scene/Component.h"
#include "progression/ranks/CongratulationKind.h"

namespace tumbra {

class Image;
class Text;

/// The rank ring of the home screen and the game-over page. The newest ring collects a rank-up's rewards and
/// runs what follows a game: the XP dialog, and after a rank-up the chest.
class XPRankCircle : public Component {
public:
    static void Describe(Describer& type);

    void InitiateHome(int fromXpValue, int toXPValue, int rank, bool animate);
    /// Also writes the line with the XP earned.
    void Initiate(int fromXpValue, int toXPValue, int rank, int xpIncrement, bool animate);
    void ShowRankInformation();

    // These only queue cards for the chest.
    void ShowRankUpAndBlowing(int unlockedRank) { Collect(CongratulationKind::Charger, unlockedRank); }
    void ShowRankUpAndCollector(int unlockedRank) { Collect(CongratulationKind::Collector, unlockedRank); }
    void ShowRankUpAndSmasher(int unlockedRank) { Collect(CongratulationKind::Smasher, unlockedRank); }
    void ShowRankUpAndShaman(int unlockedRank) { Collect(CongratulationKind::Shaman, unlockedRank); }
    void ShowRankUpAndMask(int unlockedRank) { Collect(CongratulationKind::Mask, unlockedRank); }
    void QueueWinterCard();
    /// Credits the gift at once, so that it does not depend on its card being seen.
    void ShowRankUpAndDiamondGift(int unlockedRank, int gems);

    void ShowRankAnim(int oldRank, int oldXP, int newRank, int newXP, int increment);
    /// Hands the queued cards over to the chest.
    void ShowClosedChest();

    Handle<Image> rankCircleMask;
    Handle<Text> txtCurrentRank;
    Handle<Text> txtXpEarned;  ///< Only on the game-over page.
    CongratulationQueue CongratulationType;

private:
    void OnCreate() override;
    void Collect(CongratulationKind kind, int unlockedRank);

    int unlockRank = 0;
    int giftedDiamond = 0;
};

}  // namespace tumbra
