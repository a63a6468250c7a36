/*
 * Finds the bar's parts by child name at start, then places the marks and sizes the fill from the
 * current profile's amount, once at start and again whenever the panel's change signal is raised.
 * The geometry comes from the piggy bank's rules, and a part that was not found is skipped.
 */
#include "progression/piggy/PiggyBankProgress.h"

#include <string>

#include "core/state/Constants.h"
#include "core/state/UserPref.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "progression/piggy/PiggyBankRules.h"

namespace tumbra {

TUMBRA_COMPONENT(PiggyBankProgress);

void PiggyBankProgress::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("UpdateProgressBar", &PiggyBankProgress::UpdateProgressBar);
}

void PiggyBankProgress::OnStart() {
    imgGemMid = Owner().FindChild("imgGemMid");
    imgGemRight = Owner().FindChild("imgGemRight");
    imgProgressBar = Owner().FindChild("imgProgressBar");
    imgProgressBarBack = Owner().FindChild("imgProgressBarBack");
    if (const Handle<Object> text = Owner().FindChild("txtGemMid")) txtGemMid = text->Find<Text>();
    if (const Handle<Object> text = Owner().FindChild("txtGemRight")) txtGemRight = text->Find<Text>();
    // Drawn once by hand, because the signal reports only later changes.
    UpdateProgressBar();
    PiggyBankPanel::OnChange().Subscribe(*this, [this] { UpdateProgressBar(); });
}

// The callback captures this bar and must not outlive it.
void PiggyBankProgress::OnDestroy() {
    PiggyBankPanel::OnChange().Unsubscribe(*this);
}

void PiggyBankProgress::UpdateProgressBar() {
    if (txtGemMid) txtGemMid->text = std::to_string(Constants::PiggyBankThresholdMin);
    if (txtGemRight) txtGemRight->text = std::to_string(Constants::PiggyBankThresholdMax);
    // The middle mark is placed relative to the right one. Text and icon are computed separately,
    // since each is kept clear by its own width.
    if (imgGemRight) {
        const float right = imgGemRight->LocalPosition().x;
        if (txtGemMid) txtGemMid->Owner().SetLocalX(PiggyMidMarkX(right, txtGemMid->Owner().Size().x));
        if (imgGemMid) imgGemMid->SetLocalX(PiggyMidMarkX(right, imgGemMid->Size().x));
    }
    if (!imgProgressBar || !imgProgressBarBack) return;
    const float width = PiggyFillWidth(imgProgressBarBack->Size().x, imgProgressBar->AnchoredPosition().x,
                                       CurrentProfile().PiggyBankAmount);
    // Only the width follows the amount; the height is passed back unchanged.
    imgProgressBar->SetSize({width, imgProgressBar->Size().y});
}

}  // namespace tumbra
