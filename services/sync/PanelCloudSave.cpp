/*
 * Leads the player through the choice between two profiles. The method init fills the cloud and
 * local columns and shows step 1; a choice copies its column to the confirmation and shows step 2;
 * confirming hands the choice to the callback and closes the panel. The result dialogs are shown
 * separately through initResult. All steps share one set of dialogs, of which ShowOnly leaves a
 * single one visible, and the columns share one order of values.
 */
#include "services/sync/PanelCloudSave.h"

#include <array>

#include "core/state/UserPref.h"
#include "core/util/SafetyAction.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"

namespace tumbra {
namespace {

/// Gems, the two high scores and the rank.
using Column = std::array<Handle<Text>, 4>;

// This function and the two below must list their texts in the same order, because Fill and Choose
// match them by index only.
Column CloudColumn(const PanelCloudSave& panel) {
    return {panel.txtCloudGems, panel.txtCloudHighscoreClassic, panel.txtCloudHighScoreWinter,
            panel.txtCloudRank};
}

Column LocalColumn(const PanelCloudSave& panel) {
    return {panel.txtLocalGems, panel.txtLocalHighscoreClassic, panel.txtLocalHighScoreWinter,
            panel.txtLocalRank};
}

Column ConfirmColumn(const PanelCloudSave& panel) {
    return {panel.txtConfirmGems, panel.txtConfirmHighscoreClassic, panel.txtConfirmHighScoreWinter,
            panel.txtConfirmRank};
}

// The values follow the order of Column: gems, classic score, winter score, rank. A value added
// here needs a longer Column and an entry in each of the three column functions.
void Fill(const Column& column, const UserPref& profile) {
    const std::array values = {profile.Gems, profile.UserHighScore, profile.UserHighScore_Winter,
                               profile.ShamanRank};
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i]->text = std::to_string(values[i]);
    }
}

}  // namespace

TUMBRA_COMPONENT(PanelCloudSave);

void PanelCloudSave::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("dialogStep1", &PanelCloudSave::dialogStep1)
        .Field("dialogStep2", &PanelCloudSave::dialogStep2)
        .Field("dialogStep3succ", &PanelCloudSave::dialogStep3succ)
        .Field("dialogStep3fail", &PanelCloudSave::dialogStep3fail)
        .Field("txtCloudGems", &PanelCloudSave::txtCloudGems)
        .Field("txtCloudHighscoreClassic", &PanelCloudSave::txtCloudHighscoreClassic)
        .Field("txtCloudHighScoreWinter", &PanelCloudSave::txtCloudHighScoreWinter)
        .Field("txtCloudRank", &PanelCloudSave::txtCloudRank)
        .Field("txtLocalGems", &PanelCloudSave::txtLocalGems)
        .Field("txtLocalHighscoreClassic", &PanelCloudSave::txtLocalHighscoreClassic)
        .Field("txtLocalHighScoreWinter", &PanelCloudSave::txtLocalHighScoreWinter)
        .Field("txtLocalRank", &PanelCloudSave::txtLocalRank)
        .Field("txtConfirmGems", &PanelCloudSave::txtConfirmGems)
        .Field("txtConfirmHighscoreClassic", &PanelCloudSave::txtConfirmHighscoreClassic)
        .Field("txtConfirmHighScoreWinter", &PanelCloudSave::txtConfirmHighScoreWinter)
        .Field("txtConfirmRank", &PanelCloudSave::txtConfirmRank);
    type.Message("btnUseCloud", &PanelCloudSave::btnUseCloud)
        .Message("btnUseLocal", &PanelCloudSave::btnUseLocal)
        .Message("btnCancel", &PanelCloudSave::btnCancel)
        .Message("btnConfirm", &PanelCloudSave::btnConfirm)
        .Message("btnClose", &PanelCloudSave::btnClose);
}

void PanelCloudSave::OnStart() {
    Owner().KeepAcrossScenes();
}

// Call this before the player can choose, since it supplies both the numbers and the receiver of
// the answer. A second call replaces the callback and returns to step 1.
void PanelCloudSave::init(const UserPref& cloudData, std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    Fill(CloudColumn(*this), cloudData);
    // The local numbers are those of this moment. They do not follow the profile while the panel
    // is open.
    Fill(LocalColumn(*this), CurrentProfile());
    ShowOnly(dialogStep1);
}

// Touches neither the texts nor the callback, so it does not depend on an earlier init.
void PanelCloudSave::initResult(bool success) {
    ShowOnly(success ? dialogStep3succ : dialogStep3fail);
}

// Only prepares the confirmation; nothing is reported yet. The player may cancel back to step 1
// and choose again, and the last choice counts.
void PanelCloudSave::Choose(bool useCloud) {
    const Column chosen = useCloud ? CloudColumn(*this) : LocalColumn(*this);
    const Column confirmation = ConfirmColumn(*this);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // Copies the shown text instead of reading a profile again, so the player confirms exactly
        // the numbers seen in step 1. With 120 gems in the cloud and 80 here, the cloud button
        // puts "120" into the confirmation.
        confirmation[i]->text = chosen[i]->text;
    }
    useCloud_ = useCloud;
    ShowOnly(dialogStep2);
}

// The one place where the callback is called. The choice is handed over before the panel's object
// is given up.
void PanelCloudSave::btnConfirm() {
    SafetyAction::SafeInvoke(callback_, useCloud_);
    btnClose();
}

// Closing without confirming tells the callback nothing, so its owner must not count on an answer.
void PanelCloudSave::btnClose() {
    Owner().Destroy();
}

// Switches all four dialogs on each call, so it works from whichever step is showing.
void PanelCloudSave::ShowOnly(Handle<Object> step) {
    for (const Handle<Object>& each : {dialogStep1, dialogStep2, dialogStep3succ, dialogStep3fail}) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a live handle is never null.
        each->SetActive(each == step);
    }
}

}  // namespace tumbra
