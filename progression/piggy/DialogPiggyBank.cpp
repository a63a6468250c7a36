/*
 * Slides the piggy bank's panel in from one side and out again, and stops play while it is in
 * place. Show's tween ends by turning gestures off and holding the game clock; Hide's tween ends
 * by undoing both and then cleaning up the dialog, so the panel stays alive until it is off stage.
 */
#include "progression/piggy/DialogPiggyBank.h"

#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "engine/Run.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

constexpr float kDialogScale = 1.2f;
constexpr float kOffStageX = -700;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

TUMBRA_COMPONENT(DialogPiggyBank);

void DialogPiggyBank::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("pnlPiggyBankBackground", &DialogPiggyBank::pnlPiggyBankBackground);
}

void DialogPiggyBank::Show() {
    Dialog::Show();
    Owner().SetLocalScale({kDialogScale, kDialogScale, 1});
    // Sets the start of the slide, so that each Show begins off stage wherever the panel was left.
    pnlPiggyBankBackground->SetLocalX(kOffStageX);
    tween::MoveXTo(
        *pnlPiggyBankBackground, 0,
        {.time = kSlideSeconds, .ease = Ease::OutBack, .space = Space::Local, .onComplete = [this] {
             // These wait for the slide to end, so gestures and the clock are not touched while
             // the panel comes in.
             Main::SetGestureInput(false);
             HoldGameClock(Owner());
             QxAdjust::inst().LogPiggyBankClick(true);
         }});
}

void DialogPiggyBank::Hide() {
    // A second press during the slide would otherwise play the click and start another tween.
    if (isHiding) return;
    BeginHiding();
    SoundTrigger::Instance().PlayButtonClick();
    tween::MoveXTo(*pnlPiggyBankBackground, kOffStageX,
                   {.time = kSlideSeconds,
                    .ease = Ease::InBack,
                    .space = Space::Local,
                    .onStart = [] { Time::SetScale(1); },
                    .onComplete =
                        [this] {
                            Main::SetGestureInput(true);
                            // Names the same owner that Show passed to HoldGameClock.
                            ReleaseGameClock(Owner());
                            QxAdjust::inst().LogPiggyBankClick(false);
                            HideAndCleanUp();
                        }});
}

}  // namespace tumbra
