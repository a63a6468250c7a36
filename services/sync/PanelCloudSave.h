#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tumbra {

class Text;
struct UserPref;

/// Lets the player choose between the profile in the cloud and the one on the device. It outlives scenes.
class PanelCloudSave : public Component {
public:
    static void Describe(Describer& type);

    /// The callback learns whether the player confirmed the cloud's profile.
    void init(const UserPref& cloudData, std::function<void(bool)> callback);
    void initResult(bool success);

    void btnUseCloud() { Choose(true); }
    void btnUseLocal() { Choose(false); }
    void btnCancel() { ShowOnly(dialogStep1); }
    void btnConfirm();
    void btnClose();

    Handle<Object> dialogStep1, dialogStep2, dialogStep3succ, dialogStep3fail;
    Handle<Text> txtCloudGems, txtCloudHighscoreClassic, txtCloudHighScoreWinter, txtCloudRank;
    Handle<Text> txtLocalGems, txtLocalHighscoreClassic, txtLocalHighScoreWinter, txtLocalRank;
    Handle<Text> txtConfirmGems, txtConfirmHighscoreClassic, txtConfirmHighScoreWinter, txtConfirmRank;

private:
    void OnStart() override;
    void Choose(bool useCloud);
    void ShowOnly(Handle<Object> step);

    std::function<void(bool)> callback_;
    bool useCloud_ = false;
};

}  // namespace tumbra
