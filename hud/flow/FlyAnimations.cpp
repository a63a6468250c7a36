// Rewards on their way from the board to the HUD. The icons fly by themselves; this is where and when they
// set off.

#include <algorithm>
#include <vector>

#include "boosters/inventory/BoosterManager.h"
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "core/util/DelayExecute.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "progression/presents/PresentBlockPanel.h"
#include "progression/presents/PresentIcon.h"
#include "progression/presents/PresentUtility.h"

namespace tumbra {
namespace {

constexpr float kIconDepth = -5;
constexpr float kGemShowerDepth = -10;
constexpr int kMostScoreIcons = 16;

constexpr float kGemDropDelay = 1.5f;
constexpr Vec3 kGemDropStart{0, 100, 0};
constexpr Color kGainColor{0.30588f, 0.67843f, 0.85098f, 1};
constexpr Vec3 kGainStart{0, 30, 0};
constexpr Vec3 kGainEnd{0, 60, 0};

constexpr Vec3 kPopupPresentPlace{3.5f, 5.5f, kIconDepth};
constexpr Vec2 kPopupCollectPlace{3.5f, 4.5f};
constexpr Vec2 kGemShowerSpread{2, 0.3f};
constexpr float kLongestShowerDelay = 0.3f;
// Leaves 0.6 seconds of the three-second flight for the panel to slide in.
constexpr float kPanelSlideDelay = 2.4f;
constexpr float kFlightToPopup = 2;
constexpr float kFlightToPanel = 3;
// Equal to kFlightToPanel, so that the countdown starts as the present lands; change the two
// together.
constexpr float kCountDownDelay = 3;
constexpr float kBoosterFlight = 3;
constexpr float kGemFlight = 2.7f;

Main& Game() {
    return *SingletonManager::Instance().Main();
}

CanvasManager& Canvases() {
    return *SingletonManager::Instance().CanvasManager();
}

float Around(float middle, float spread) {
    return DecorRandom().Float(middle - spread, middle + spread);
}

// Picks a place in the middle half of the brick: one 4 wide and centred on x 3 gives an x from 2
// to 4. The brick's object must still exist when this is called.
Vec3 PlaceOnBrick(int brickId) {
    const Vec3 middle = FindBrickObject(brickId)->Position();
    return {Around(middle.x, static_cast<float>(BrickWidth(brickId)) / 4), middle.y, kIconDepth};
}

/// They appear in two clusters, left and right of the combo's text.
void SpawnComboIcons(const Template& icon, int count) {
    platform::Random& random = DecorRandom();
    for (int i = 0; i < count; ++i) {
        const float y = random.Float(2, 3.1f);
        // Each icon draws its side for itself, so the two clusters need not be equal in size.
        const float x = random.Int(0, 2) == 0 ? random.Float(5.9f, 6.4f) : random.Float(0.5f, 1.4f);
        Instantiate(icon, {.position = Vec3(x, y, kIconDepth)});
    }
}

PresentIcon& SpawnPresentIcon(Vec3 place) {
    return Instantiate(Game().templatePresentIcon, {.position = place}).Get<PresentIcon>();
}

PresentBlockPanel& SidePanel() {
    return Canvases().pnlPresentBlockContainer->Get<PresentBlockPanel>();
}

/// The side panel is filled at once, slides in just before the present arrives and counts down once it has.
void AwaitPresentInPanel() {
    SidePanel().InitiateBlockPanel();
    DelayExecute::ShowAfter([] { Canvases().ShowPresentBlockContainer(); }, kPanelSlideDelay);
    DelayExecute::ShowAfter([] { SidePanel().InitiateCountDown(); }, kCountDownDelay);
}

// Chooses where a collected present sets off. Any name but "panel" and "popup" gives the point (0,
// 0).
Vec2 CollectPlace(std::string_view fromLocation) {
    if (fromLocation == "panel") return Canvases().pnlPresentBlockContainer->Position();
    return fromLocation == "popup" ? kPopupCollectPlace : Vec2(0);
}

// Both payments also run when the scene is left before the icons land, and then there is no HUD to tell.

void CollectBooster(const PresentObject& present, Vec2 origin) {
    PresentIcon& flying = SpawnPresentIcon({origin, kIconDepth});
    flying.InitiateFromPanelToBottomUI(present, kBoosterFlight);
    // The icon may be gone by the time the payment runs, so a handle that can be tested is kept
    // instead of a reference.
    const Handle<Object> icon = &flying.Owner();
    // The present is captured by value, because the caller's object need not live until the flight
    // is over.
    DelayExecute::ExecuteAfter(
        [present, icon] {
            PresentUtility::Instance().ClosePresent(present, true);
            // A booster present must carry its type, as value() throws on an empty one.
            BoosterManager::SingleInstance().BuyBooster(present.BoosterType.value(), 1, 0);
            // The present is closed and the booster granted above this check, so leaving the scene
            // costs the player nothing; only HUD work may follow it.
            if (Scene::IsUnloading()) return;
            GUIManager::SingleInstance().WriteBoostersGemsToGUI();
            if (icon) icon->Destroy();
        },
        kBoosterFlight);
}

void CollectGems(const PresentObject& present, Vec2 origin) {
    // One delay for the whole shower; the places are chosen now. The gems count once the last one lands.
    const float showerDelay = DecorRandom().Float(0, kLongestShowerDelay);
    std::vector<Vec3> places;
    // A negative amount is raised to 0 first, since the unsigned cast would turn it into a huge
    // reservation. The loop then adds no places.
    places.reserve(static_cast<std::size_t>(std::max(present.GemAmount, 0)));
    for (int gem = 0; gem < present.GemAmount; ++gem) {
        places.emplace_back(Around(origin.x, kGemShowerSpread.x), Around(origin.y, kGemShowerSpread.y),
                            kGemShowerDepth);
    }
    // One icon flies for each gem, and all are spawned in the same call so that they land
    // together.
    DelayExecute::ShowAfter(
        [present, places = std::move(places)] {
            for (const Vec3& place : places) {
                SpawnPresentIcon(place).InitiateFromPanelToBottomUI(present, kGemFlight);
            }
        },
        showerDelay);
    // Waits for the shower's delay plus the flight: with a delay of 0.2 the gems are paid after
    // 2.9 seconds. Using the same showerDelay in both calls keeps payment and landing in step.
    DelayExecute::ExecuteAfter(
        [present] {
            FinancialHelper::SingleInstance().AddPlayerGems_NoPurchase(present.GemAmount,
                                                                       GemEarnedSources::PresentBlock);
            PresentUtility::Instance().ClosePresent(present, true);
            // The wallet has been paid by now; the popup, the counters and the sound are for a
            // scene that is still there.
            if (Scene::IsUnloading()) return;
            GUIManager::SingleInstance().PopGemEarnedText(present.GemAmount);
            GUIManager::SingleInstance().WriteBoostersGemsToGUI();
            SoundTrigger::Instance().PlayGemsEarned();
        },
        showerDelay + kGemFlight);
}

}  // namespace

void GUIManager::PopComboIconForEndless(int count) {
    // Extra score icons can be dropped, because they only flash the corner and carry no points.
    SpawnComboIcons(Game().templateComboScoreIcon, std::min(count, kMostScoreIcons));
}

void GUIManager::PopExtraTimeIcon(int count) {
    // There is no cap here: each time icon adds one second when it has faded, so leaving one out
    // would take time from the player.
    SpawnComboIcons(Game().templateComboTimeIcon, count);
}

void GUIManager::PopExtraTimeIconAfterVideo(int count) {
    Log::Info("PopExtraTimeIcon called");
    PopExtraTimeIcon(count);
}

void GUIManager::PopGemAnimationFromBlock(int /*gemsToAdd*/, int bonusBrickId) {
    // A single icon flies, whatever the number of gems.
    Instantiate(Game().templateGemIconBonus, {.position = PlaceOnBrick(bonusBrickId)});
}

void GUIManager::PopGemHolderAnimation(int gemsToAdd) {
    Object& icon = *Canvases().GemsIconInGame;
    // onStart fires after the 1.5 second delay, so the gain text and the counters change as the
    // icon begins to drop. It comes to rest at local zero, which must be its normal place under
    // its parent.
    tween::Value(icon, kGemDropStart, Vec3(0), [&icon](Vec3 place) { icon.SetLocalPosition(place); },
                 {.time = 1, .delay = kGemDropDelay, .ease = Ease::OutBounce, .onStart = [this, gemsToAdd] {
                      PopGemEarnedText(gemsToAdd);
                      WriteBoostersGemsToGUI();
                  }});
}

// Gains in quick succession add up: with "+3" still on screen, 2 more gems show "+5". Once the
// label has been hidden, the count starts afresh.
void GUIManager::PopGemEarnedText(int gemsEarned) {
    Text& gain = *Canvases().txtGemsEarnedInGame;
    Object& label = gain.Owner();
    if (label.IsActive()) {
        // Text that does not parse, or parses to a negative number, adds 0.
        gemsEarned += std::max(0, ParseInt(ReplaceAll(gain.text, "+", "")).value_or(0));
        // Without this the old fade would go on and hide the label while the new sum is showing.
        tween::StopAll(label);
    }
    // Brings back full alpha, which a stopped fade may have left lower.
    gain.color = kGainColor;
    gain.text = fmt::format("+{}", gemsEarned);
    label.SetActive(true);
    label.SetLocalPosition(kGainStart);
    tween::MoveTo(label, kGainEnd, {.time = 2, .space = Space::Local});
    // The fade fills the second half of the two-second rise, so both end together. Its completion
    // restores the colour and switches the label off, which is what tells the next call to begin a
    // new sum.
    tween::FadeTo(label, 0, {.time = 1, .delay = 1, .ease = Ease::Linear, .onComplete = [&gain] {
                                 gain.color = kGainColor;
                                 gain.Owner().SetActive(false);
                             }});
}

void GUIManager::PopGemBonusAnimation(int gemsEarned) {
    // RichTextHelper answers this by spawning a separate "Earned" text; the label that
    // PopGemEarnedText uses is not touched.
    SendToHud("PopGemBonusAnimation", gemsEarned);
}

void GUIManager::PopPresentGemAnimationFromBlock(const PresentObject& presentObject, int bonusBrickId) {
    // AwaitPresentInPanel is given no present, so the current one is recorded in the game data
    // before it is called.
    GameData::SingleInstance().currentPresentObject = presentObject;
    SpawnPresentIcon(PlaceOnBrick(bonusBrickId)).InitiateFromBlockToPanel(presentObject, kFlightToPanel);
    AwaitPresentInPanel();
}

void GUIManager::PopPresentGemAnimationFromBlockToPopup(const PresentObject& presentObject,
                                                        int bonusBrickId) {
    GameData::SingleInstance().currentPresentObject = presentObject;
    SpawnPresentIcon(PlaceOnBrick(bonusBrickId)).InitiateFromBlockToPopup(presentObject, kFlightToPopup);
    // The delay equals the icon's flight, so the popup opens just as the present arrives.
    DelayExecute::ShowAfter([] { Canvases().ShowPresentPopupContainer(); }, kFlightToPopup);
}

void GUIManager::PopPresentGemAnimationFromPopupToPresentPanel(const PresentObject& presentObject) {
    GameData::SingleInstance().currentPresentObject = presentObject;
    // No brick is involved on this way, so the icon sets off from the popup's fixed place.
    SpawnPresentIcon(kPopupPresentPlace).InitiateFromPopupToPanel(presentObject, kFlightToPanel);
    AwaitPresentInPanel();
}

void GUIManager::PopPresentGemAnimationFromPresentPanel(const PresentObject& presentObject,
                                                        std::string_view fromLocation) {
    const Vec2 origin = CollectPlace(fromLocation);
    // Every type other than Booster is paid out as gems.
    presentObject.PresentObjectType == PresentObjectType::Booster ? CollectBooster(presentObject, origin)
                                                                  : CollectGems(presentObject, origin);
}

}  // namespace tumbra
