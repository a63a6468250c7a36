/*
 * Flies its object to the spot where the in-game piggy stands as the flight begins. The end of the
 * tween calls Arrive, which makes the deposit, saves the profile and then tells the piggy bank's
 * listeners.
 */
#include "progression/piggy/BonusGemPiggy.h"

#include "core/SingletonManager.h"
#include "core/state/UserPref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "hud/CanvasManager.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

constexpr float kFlightScale = 0.4f;
constexpr float kFlightSeconds = 1.5f;

}  // namespace

TUMBRA_COMPONENT(BonusGemPiggy);

void BonusGemPiggy::OnStart() {
    Owner().SetLocalScale({kFlightScale, kFlightScale, 1});
    const Handle<CanvasManager> canvases = SingletonManager::Instance().CanvasManager();
    // Without a piggy there is no flight and so no deposit, since Arrive is called only from the
    // tween's end.
    if (!canvases || !canvases->PiggyBankInGame) return;
    const Vec3 piggy = canvases->PiggyBankInGame->Position();
    tween::MoveTo(Owner(), Vec2{piggy.x, piggy.y},
                  {.time = kFlightSeconds, .ease = Ease::InSine, .onComplete = [this] { Arrive(); }});
}

void BonusGemPiggy::Arrive() {
    const PiggyDeposit deposit = DepositBonusGem(CurrentProfile());
    SaveProfile();
    PiggyBankPanel::OnChange().Emit();
    // Logs the difference that the deposit made to the balance, not a fixed amount.
    QxAdjust::inst().LogPiggyBankAdd(deposit.after - deposit.before, TrackerNames::PiggyBankSource::GAMEOVER);
}

}  // namespace tumbra
