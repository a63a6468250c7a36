/*
 * Turns the tests of the upsell rules into prompts on the canvas, at the end of a game, on the
 * home screen or on the danger alarm. When a pop-up or tip is chosen, its date goes into the
 * profile, which is saved at once. Pop-ups open after a delay but are recorded when scheduled, so
 * another request during the delay already counts them as shown. Shaking a booster icon is the
 * fallback for the tip and records nothing.
 */
#include "progression/upsell/UpSellDecisionMaker.h"

#include "core/SingletonManager.h"
#include "core/state/GameData.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "progression/offers/OfferManager.h"
#include "progression/upsell/UpsellRules.h"

namespace tumbra {
namespace {

constexpr int kMinGameEndsForOffer = 4;
constexpr float kGameEndOfferDelay = 2;
constexpr float kHomeOfferDelay = 1;
constexpr float kGameEndPiggyDelay = 2;
constexpr float kHomePiggyDelay = 1;
constexpr int kTipDrawOutcomes = 3;
constexpr int kTipDrawHit = 1;

constexpr float kShakeScale = 1.3f;
constexpr float kShakeDegrees = 20.2f;
constexpr float kShakeSeconds = 2;
constexpr float kShrinkDelay = 3;
constexpr float kShrinkSeconds = 1;

/// The prompts run only where a canvas manager is loaded.
Handle<CanvasManager> Canvases() {
    return SingletonManager::Instance().CanvasManager();
}

// Callers must have checked Canvases() first, because it is used here without a test.
void ShowOffer(const std::string& source, float delay) {
    Canvases()->ShowWelcomeOfferModal(source, delay);
    CurrentProfile().WelcomeOfferPopupLastShown = Time::LocalDate();
    SaveProfile();
}

std::string_view ButtonOf(BoosterName name) {
    switch (name) {
        case BoosterName::CleanBoard:
            return "btnBoosterSmashBlocks";
        case BoosterName::BlowingBrick:
            return "btnBoosterBlowing";
        case BoosterName::CleanColor:
            return "btnBoosterCleanColor";
    }
    return {};
}

}  // namespace

UpSellDecisionMaker& UpSellDecisionMaker::SingleInstance() {
    return Single<UpSellDecisionMaker>();
}

bool UpSellDecisionMaker::DecideToShowWelcomePackPopup_OnGameEnd() {
    if (!Canvases() || CurrentProfile().Count_TotalGameEnd < kMinGameEndsForOffer) return false;
    if (!OfferManager::SingleInstance().IsAnyOfferActive()) return false;
    if (!OfferPromptFitsGameEnd(CurrentProfile(), GameData::SingleInstance().CurrentGameBoosters,
                                Time::LocalDate()))
        return false;
    ShowOffer("GameEnd_Popup", kGameEndOfferDelay);
    return true;
}

bool UpSellDecisionMaker::DecideToShowWelcomePackPopup_OnHomeScreen() {
    if (!Canvases() || !OfferManager::SingleInstance().IsAnyOfferActive()) return false;
    if (!OfferPromptFitsHomeScreen(CurrentProfile(), Time::LocalDate())) return false;
    ShowOffer("Home_Popup", kHomeOfferDelay);
    return true;
}

bool UpSellDecisionMaker::DecideToShowPiggyPopup(const std::string& scene, float delay) {
    UserPref& profile = CurrentProfile();
    const Handle<CanvasManager> canvases = Canvases();
    // Without a canvas manager the rule is not consulted and nothing is stored, so the prompt can
    // still come due later.
    const std::optional<int> state = canvases ? PiggyPromptDue(profile, Time::LocalDate()) : std::nullopt;
    if (!state) return false;
    // The callback runs after this method has returned, so it holds its own copies of the handle
    // and the scene name, and tests the handle again in case the manager went away meanwhile.
    canvases->CallAfter(delay, [canvases, scene] {
        if (canvases) canvases->ShowPiggyBankModal(scene);
    });
    profile.PiggyPopupPromptState = *state;
    profile.PiggyPopupLastShown = Time::LocalDate();
    SaveProfile();
    return true;
}

bool UpSellDecisionMaker::DecideToShowPiggyPopup_OnGameEnd() {
    return DecideToShowPiggyPopup("GameEndAuto", kGameEndPiggyDelay);
}

bool UpSellDecisionMaker::DecideToShowPiggyPopup_OnHomeScreen() {
    return DecideToShowPiggyPopup("HomeAuto", kHomePiggyDelay);
}

void UpSellDecisionMaker::DecideToProposeBoosterOnDanger() {
    UserPref& profile = CurrentProfile();
    const GameData& data = GameData::SingleInstance();
    // The draw comes first, and a miss leaves the list empty without consulting the rules.
    const bool drawn = DecorRandom().Int(0, kTipDrawOutcomes) == kTipDrawHit;
    auto eligible = drawn && BoosterTipFits(profile, data.CurrentLevel, Time::LocalDate())
                        ? BoostersToSuggest(profile, data.CurrentGameBoosters)
                        : std::vector<BoosterName>{};
    // Leaves before the date is stamped, so a shake does not push back the next tip.
    if (eligible.empty() || !Canvases()) return ShakeOneBoosterIcon();
    const BoosterName pick = DecorRandom().Pick(eligible);
    profile.DateBoosterSuggestionLastShown = Time::LocalDate();
    SaveProfile();
    Canvases()->ShowGameMessageWithImage(std::string(TipMessageOf(pick)));
}

// Does nothing when no booster qualifies or when the button or its icon is not found.
void UpSellDecisionMaker::ShakeOneBoosterIcon() {
    Guarded("UpSellDecisionMaker::ShakeOneBoosterIcon", [] {
        auto candidates = BoostersToShake(GameData::SingleInstance().CurrentGameBoosters);
        if (candidates.empty()) return;
        const Handle<Object> button = FindObject(ButtonOf(DecorRandom().Pick(candidates)));
        const Handle<Object> icon = button ? button->FindChild("imgFace/imgIcon") : nullptr;
        if (!icon) return;
        // The icon jumps to 1.3 times its size and shakes for 2 seconds. The shrinking starts at 3
        // seconds, so the icon stands still and enlarged for a second, and is back to normal at 4.
        icon->SetLocalScale({kShakeScale, kShakeScale, 1});
        tween::ShakeRotation(*icon, kShakeDegrees, {.time = kShakeSeconds});
        tween::ScaleTo(*icon, Vec3(1), {.time = kShrinkSeconds, .delay = kShrinkDelay});
    });
}

}  // namespace tumbra
