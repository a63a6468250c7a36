#pragma once

#include <optional>
#include <string>

#include "boosters/inventory/BoosterName.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "shop/ads/RewardedVideo.h"

namespace tumbra {

class Text;
struct PresentObject;

/// The four panels of a present's views, of which the one that fits the present is shown.
struct PresentContent {
    Object& gems;
    Object& charger;
    Object& collector;
    Object& smasher;

    void Show(const PresentObject& present) const;
    Object& ForBooster(BoosterName booster) const;
};

/// The side panel of the game's top menu that holds a cleared present for 20 seconds. A video collects it;
/// when the time runs out, or there is no connection, it goes into the piggy bank.
class PresentBlockPanel : public Component {
public:
    static void Describe(Describer& type);

    /// Shows the pending present: its gems, or its booster.
    void InitiateBlockPanel();
    void InitiateCountDown();
    /// The watch-video button. It stops the countdown for good.
    void Btn_ShowAdClicked();
    void AddPresentToPiggyBank();
    void AddPresentToPlayerBalance();
    void ResetPanel();
    void StopCountDown();
    void PauseCountDown();
    void ResumeCountDown();
    /// For trying the hand-over by hand: a 50-gem present goes into the piggy bank.
    void MockPresentAddToPiggyBank();

    Handle<Text> countDownText;
    Handle<Text> countDownTextMiliSeconds;
    float CountDownFrom = 20;
    bool CountDownActive = false;
    bool isShowing = false;
    float timeLeft = 0;
    /// Empty while no video is under way.
    std::optional<bool> rewardedVideoComplete;
    Handle<Object> pnlGemPresent, pnlBoosterCharger, pnlBoosterCollector, pnlBoosterSmasher;
    Handle<Text> txtGemPresentAmount;
    /// Shown to a player once, then gone.
    Handle<Object> pnlFinger;
    /// What carries a let-go present's gems into the piggy bank.
    Template templatePiggyGemIcon;

private:
    void OnUpdate() override;
    void WriteTime();
    void RetireFinger();

    RewardedVideo video_;
};

}  // namespace tumbra
