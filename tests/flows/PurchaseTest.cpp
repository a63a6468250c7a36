/*
 * Buys things as a player would, by finding and tapping buttons, and reads back what the player
 * then owns. Holdings from before and after a purchase compare with ==, and the stream operator
 * makes a mismatch readable. Paying first scrolls to the button, while the piggy bank offer is
 * written straight into the profile.
 */
#include "tests/flows/PurchaseTest.h"

#include <cmath>

#include <fmt/format.h>

#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "platform/sandbox/SandboxStore.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {

Holdings Holdings::Now() {
    const UserPref& profile = CurrentProfile();
    GameBoosters& boosters = GameData::SingleInstance().CurrentGameBoosters;
    // An end date in the past counts as zero. The days are rounded below, so 3 days bought a few
    // seconds ago, about 2.9999, still read as 3.
    const TimeSpan adFree = std::max(profile.RemoveAdsForNDaysEndTime - Time::LocalDate(), TimeSpan{});
    return {.gems = profile.Gems,
            .chargers = boosters.Get(BoosterName::BlowingBrick).Count,
            .collectors = boosters.Get(BoosterName::CleanColor).Count,
            .smashers = boosters.Get(BoosterName::CleanBoard).Count,
            .adFreeDays = static_cast<int>(std::lround(TotalDays(adFree))),
            .adsRemoved = profile.RemoveAdsPurchased,
            .inPiggyBank = profile.PiggyBankAmount};
}

std::ostream& operator<<(std::ostream& out, const Holdings& has) {
    return out << fmt::format(
               "{} gems, boosters {}/{}/{}, {} ad-free days, ads removed {}, {} in the piggy bank", has.gems,
               has.chargers, has.collectors, has.smashers, has.adFreeDays, has.adsRemoved, has.inPiggyBank);
}

void PurchaseTest::OpenShop() {
    TapWhenReady("BtnShop");
    driver.Wait(0.6);
}

void PurchaseTest::ScrollTo(std::string_view button) {
    const Vec2 middle = Screen::Size() / 2.0f;
    // Gives up quietly after 12 drags, so a missing button only shows in the caller's next step.
    for (int drags = 0; drags < 12 && !Offers(button); ++drags) {
        driver.Press(middle);
        for (const float share : {0.9f, 0.7f, 0.5f})
            driver.Move({middle.x, middle.y * share});
        // The finger rests before it lifts, so the drag ends without speed.
        driver.Wait(0.3);
        driver.Release();
        driver.Wait(0.5);
    }
}

void PurchaseTest::Pay(std::string_view button) {
    ScrollTo(button);
    driver.Tap(button);
    TapWhenReady("btnPay");
}

void PurchaseTest::AwaitText(const std::string& text) {
    Await(text, [&] { return Shows(text); });
}

void PurchaseTest::ComeBack() {
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    driver.Wait(0.5);
}

void PurchaseTest::OfferPiggyBank(int gems) {
    CurrentProfile().PiggyBankAmount = gems;
    CurrentProfile().PiggyBankOfferEndDate = Time::LocalDate() + std::chrono::days(2);
    SaveProfile();
    // Emitted last, so that listeners find the new amount and end date already in the profile.
    PiggyBankPanel::OnChange().Emit();
}

std::size_t PurchaseTest::PendingTransactions() {
    return Service<platform::SandboxStore>().Ledger().Pending().size();
}

}  // namespace tumbra
