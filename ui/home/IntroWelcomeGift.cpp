/*
 * Shows the welcome gift and, once it is collected, flies its diamonds to the gem counter and pays
 * it. ShowWelcomeGift arms giftWaiting_ and the back key; HideWelcomeGift disarms both and starts
 * the animations, and the timer among them triggers PayGift and then the clean-up.
 */
#include <utility>
#include <vector>

#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "core/wallet/FinancialHelper.h"
#include "core/wallet/GemSources.h"
#include "engine/Run.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/GUIManager.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/home/Intro.h"

namespace tumbra {
namespace {

// The sum paid does not depend on the number of diamonds: 20 of them fly for 60 gems, and changing
// one leaves the other as it is.
constexpr int kGiftGems = 60;
constexpr int kDiamondCount = 20;
constexpr float kLongestDiamondDelay = 0.3f;
constexpr float kFlightSeconds = 1;
constexpr float kLingerSeconds = 0.8f;
constexpr float kShrinkSeconds = 0.3f;

void PayGift() {
    SoundTrigger::Instance().PlayGemsEarned();
    // Marked first, so that the wallet's save holds the gems and the mark together.
    CurrentProfile().WelcomeGiftGiven = true;
    FinancialHelper::SingleInstance().AddPlayerGems_NoPurchase(kGiftGems, GemEarnedSources::WelcomeGift);
    SaveProfile();
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
}

}  // namespace

void Intro::ShowWelcomeGift() {
    giftWaiting_ = true;
    CanvasGameMessageImage->SetActive(true);
    imgGiftShade->SetOpacity(1);
    pnlGameMessageImage->SetLocalScale({0.8f, 0.8f, 1});
    tween::ScaleTo(*pnlGameMessageImage, Vec3(1), {.time = 0.5f, .ease = Ease::OutElastic});
    BackButtonAction::SingleInstance().SetOverrideAction([this] { HideWelcomeGift(); });
}

void Intro::HideWelcomeGift() {
    // Clearing the flag as it is read makes a second tap or back key do nothing, so one showing
    // cannot pay twice.
    if (!std::exchange(giftWaiting_, false)) return;
    BackButtonAction::SingleInstance().DeleteOverrideAction();

    const Vec2 counter = FindObject("imgBigDiamond")->Position();
    std::vector<Handle<Object>> diamonds;
    diamonds.reserve(kDiamondCount);
    for (int i = 0; i < kDiamondCount; ++i)
        diamonds.push_back(LaunchGiftDiamond(counter));

    // The handles are captured by copy because the local list is gone long before the timer ends.
    // The card, switched off once it has shrunk, is made active again for the next showing.
    const auto tidyUp = [this, diamonds] {
        for (const Handle<Object>& diamond : diamonds)
            diamond->Destroy();
        CanvasGameMessageImage->SetActive(false);
        pnlGameMessageImage->SetActive(true);
        GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    };
    // Payment comes after the 1 second delay, when a diamond launched without delay lands.
    // Clean-up follows 0.8 seconds later, at 1.8, by which time the last diamond, landing at 1.3
    // at the latest, has arrived.
    tween::Timer(*pnlGameMessageImageOverlay,
                 {.time = kLingerSeconds, .delay = kFlightSeconds, .onStart = PayGift, .onComplete = tidyUp});
    tween::ScaleTo(*pnlGameMessageImage, {0.5f, 0.5f, 1},
                   {.time = kShrinkSeconds, .onComplete = [this] { pnlGameMessageImage->SetActive(false); }});
    tween::OpacityTo(*imgGiftShade, 0, {.time = kFlightSeconds, .ease = Ease::InOutSine});
}

Handle<Object> Intro::LaunchGiftDiamond(Vec2 target) {
    platform::Random& random = DecorRandom();
    Object& diamond = Instantiate(imgDiamondObj, {.parent = pnlGameMessageImageOverlay, .active = true});
    // Both tweens share this one delay, so a diamond shrinks exactly while it flies, and the
    // random starts spread the swarm out.
    const float delay = random.Float(0, kLongestDiamondDelay);
    diamond.SetLocalPosition({random.Float(-100, 100), random.Float(0, 100), -1});
    diamond.SetLocalScale({0.8f, 0.8f, 1});
    tween::MoveTo(diamond, target, {.time = kFlightSeconds, .delay = delay, .ease = Ease::InSine});
    tween::ScaleTo(diamond, {0.4f, 0.4f, 1}, {.time = kFlightSeconds, .delay = delay, .ease = Ease::InBack});
    return diamond;
}

}  // namespace tumbra
