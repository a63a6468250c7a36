/*
 * Sets up the full-screen shop and celebrates purchases by sending copies of icons to the
 * counters. `OnStart` settles the top bar and the piggy bank before the base class scrolls the
 * list. Each flight goes through `FlyCopy`, which hands the copy to an `AnimatedGem`; that
 * component destroys it on arrival, so no handle is kept here.
 */
#include "shop/views/DialogFullScreenShop.h"

#include "core/sound/SoundTrigger.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/data/Template.h"
#include "engine/scene/Describer.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "shop/views/AnimatedGem.h"

namespace tumbra {
namespace {

constexpr float kTallScreenRatio = 2;
constexpr int kFlyingGems = 8;
constexpr float kFlyingGemScale = 0.8f;
/// How far from the middle of the view an icon may start.
constexpr float kScatter = 50.3f;

}  // namespace

TUMBRA_COMPONENT(DialogFullScreenShop);

void DialogFullScreenShop::Describe(Describer& type) {
    ShopList::Describe(type);
    type.Field("iphoneXTopBar", &DialogFullScreenShop::iphoneXTopBar)
        .Field("pnlPiggyBank", &DialogFullScreenShop::pnlPiggyBank)
        .Field("gemToBeAnimated", &DialogFullScreenShop::gemToBeAnimated)
        .Field("gemDestination", &DialogFullScreenShop::gemDestination)
        .Field("boosterToBeAnimated1", &DialogFullScreenShop::boosterToBeAnimated1)
        .Field("boosterToBeAnimated2", &DialogFullScreenShop::boosterToBeAnimated2)
        .Field("boosterToBeAnimated3", &DialogFullScreenShop::boosterToBeAnimated3)
        .Field("boosterDestination", &DialogFullScreenShop::boosterDestination);
}

bool DialogFullScreenShop::IsTallScreen() {
    // A ratio of exactly 2 already counts as tall; 1.78 does not.
    return Screen::Ratio() >= kTallScreenRatio;
}

void DialogFullScreenShop::OnStart() {
    if (IsTallScreen()) iphoneXTopBar->SetActive(true);
    // Decided once, at the start; an offer that ends later does not hide the panel from here.
    pnlPiggyBank->SetActive(PiggyBankPanel::IsPiggyOfferActive());
    Log::Info("purchaser piggy {}", pnlPiggyBank->IsActive() ? "active" : "NOT active");
    // The base class's start has to be called by hand, or the list would not be scrolled to its
    // top.
    ShopList::OnStart();
}

void DialogFullScreenShop::MoveGemsToCounter() {
    Log::Info("Moving gems");
    // All copies leave in the same frame; the random start in `FlyCopy` and the random flight keep
    // them from moving as one.
    for (int i = 0; i < kFlyingGems; ++i)
        FlyCopy(*gemToBeAnimated, kFlyingGemScale, *gemDestination);
}

void DialogFullScreenShop::MoveBoostersToCounter() {
    Log::Info("Moving boosters");
    // One copy of each booster icon flies at full size, whatever number was bought.
    for (const Handle<Object>& icon : {boosterToBeAnimated1, boosterToBeAnimated2, boosterToBeAnimated3})
        FlyCopy(*icon, 1, *boosterDestination);
}

void DialogFullScreenShop::AnimateOnPurchase() {
    SoundTrigger::Instance().PlayGemsEarned();
    MoveGemsToCounter();
    MoveBoostersToCounter();
}

// The template stays untouched, as only the copy is moved and scaled. It is placed before
// `AnimatedGem` is added, because that component takes the current position as its start.
void DialogFullScreenShop::FlyCopy(const Object& icon, float scale, const Object& destination) {
    Object& copy = Clone(icon, {.parent = &Owner(), .active = true});
    // Relative to the shop's own object, with x and y each drawn from -50.3 to 50.3.
    copy.SetLocalPosition(
        {DecorRandom().Float(-kScatter, kScatter), DecorRandom().Float(-kScatter, kScatter), 0});
    copy.SetLocalScale({scale, scale, 1});
    // The destination is a world position, fixed at launch; a counter that moves later is not
    // followed.
    copy.Add<AnimatedGem>().SetDestination(destination.Position());
}

}  // namespace tumbra
