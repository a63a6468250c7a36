#include "progression/piggy/PiggyBankPanel.h"

#include "core/state/Constants.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"

namespace tumbra {
namespace {

struct PiggyBankEvents {
    Signal<> changed;
};

}  // namespace

bool PiggyBankPanel::IsPiggyOfferActive() {
    const UserPref& profile = CurrentProfile();
    return Time::LocalDate() < profile.PiggyBankOfferEndDate &&
           profile.PiggyBankAmount >= Constants::PiggyBankThresholdMin;
}

Signal<>& PiggyBankPanel::OnChange() {
    return Single<PiggyBankEvents>().changed;
}

void PiggyBankPanel::Empty() {
    UserPref& profile = CurrentProfile();
    profile.PiggyBankAmount = 0;
    profile.PiggyBankOfferEndDate = {};
    profile.PiggyPopupPromptState = 0;
}

}  // namespace tumbra
