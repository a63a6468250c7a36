#pragma once

#include "progression/ranks/SteppedDialog.h"

namespace tumbra {

class Image;
class Text;

/// Plays after every game: shows the XP earned, fills the gauge, celebrates a rank-up, and ends by flying its
/// badge into the page's rank ring.
class DialogXPRank : public SteppedDialog {
public:
    static void Describe(Describer& type);

    void init(int oldRank, int oldXP, int newRank, int newXP, int increment);

    Handle<Image> progressBar;
    Handle<Text> rankText;
    Handle<Object> rankObj;
    Handle<Object> rankUpEffect1;
    Handle<Object> rankUpEffect2;
    Handle<Text> txtXpEarned;
    /// What stays behind when the badge flies off, and fades with the overlay.
    Handle<Object> pnlStage;

private:
    // After a rank-up.
    void FillToTheTop();
    void CelebrateRank();
    void RaiseXpText();
    void DropXpText();
    void FillNewRank();
    // Within a rank.
    void RaiseXpTextAndFill();
    // Both end so.
    void Rest();
    void FlyToRing();

    TweenDefinition Fill(float from, float to, float seconds, Action next = {});
    TweenDefinition LaunchXpText(float seconds, Action next);

    int newRank_ = 0;
    float oldFill = 0;
    float newFill = 0;
};

}  // namespace tumbra
