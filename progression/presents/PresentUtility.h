#pragma once

#include <optional>

#include "progression/presents/PresentObject.h"

namespace tumbra {

/// The present bricks: when one is made, what it holds, the daily cap on what presents give, the choice
/// between the pop-up and the side panel, and the hand-over of a present that was let go to the piggy bank.
/// At most one present is pending, in `GameData::currentPresentObject`.
class PresentUtility {
public:
    static PresentUtility& Instance();

    /// A new present for a rising brick, already pending, or nothing when the rules allow none now.
    std::optional<PresentObject> IsEligibleToCreatePresentBlock_v3();
    /// Starts a new daily tally when the day has changed.
    void ManageLastDayReward();
    /// Rolls a present; a rare booster that is still locked becomes the Charger.
    PresentObject GetPresentObject();
    /// The row of the roll table for a number in [0, 1000000).
    static int determineRandomSpecialRewardIndex(int number);
    int getPresentObjectGemValue(const PresentObject& present) const;
    /// Cuts the present down to a few gems when it would reach the day's cap.
    PresentObject& adjustPresentObject(PresentObject& present);
    /// Puts the gem value into `GemAmount`, and makes the present the pending one.
    PresentObject& ConvertPresentToGems(PresentObject& present);
    /// Records a resolved present; only a collected one counts toward the day's tally.
    void SaveRecordsForPiggyBank(const std::optional<PresentObject>& presentGiven, bool willAddToTotalAmount);
    /// True: the pop-up shows the present, and is stamped as shown today. False: the side panel does.
    bool DecideForPresentBlockPopup();
    /// The player pressed a present's watch-video button.
    void TrackVideoWatchForPresent();
    /// Flies an uncollected present's gems into the piggy bank, which takes them once, also when the scene
    /// is left first. A full piggy bank takes nothing, and the present stays pending for the rest of the
    /// game, though a resumed game is without it.
    void AddPresentToPiggyBank(PresentObject presentObject);
    /// Records the present as resolved, and takes it out of a running game, which is saved.
    void ClosePresent(const PresentObject& present, bool collected);
    /// A pending present whose brick has left the board was won, and waits to be handed over.
    bool IsPendingPresentWon() const;

    int currentUserScore() const;

    const int minScoreLimit = 100;
    const int dailyRewardedAdGemsLimit = 50;
    const float intervalBetweenPresentBlocks_Minutes = 2.0f;

private:
    /// The deposit that ends a hand-over.
    void Deposit(const PresentObject& present);
};

}  // namespace tumbra
