/*
 * Turns each answer to the rating prompt into a scene change and, depending on the answer, a log
 * entry or a change to the profile. The buttons share `Leave`, while the back key arrives through
 * the hide action; both end in `GoOnToGame`.
 */
#include "ui/loader/DialogRate.h"

#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "platform/Web.h"
#include "services/events/GameLog.h"
#include "shop/ads/Kov_AdsManage.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

void StopAsking() {
    // `IsRatePromptDue` tests this flag before anything else, so no score or pause brings the
    // prompt back.
    CurrentProfile().RateAskingAllowed = false;
    SaveProfile();
}

void GoOnToGame() {
    // The command itself stays, so the reloaded loader still starts the game, but without a
    // referrer `checkRateConditions` refuses a second prompt.
    if (auto& command = GameData::SingleInstance().CurrentSceneCommand)
        command->commandReferrer = CommandReferrer::None;
    Scene::Load(Scenes::kLoader);
}

}  // namespace

TUMBRA_COMPONENT(DialogRate);

void DialogRate::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Message("RateClicked", &DialogRate::RateClicked)
        .Message("RateNotNow", &DialogRate::RateNotNow)
        .Message("RateNever", &DialogRate::RateNever)
        .Message("SupportClicked", &DialogRate::SupportClicked);
}

void DialogRate::OnCreate() {
    // Only the back key lets the hide run to its end; a button changes the scene first.
    SetOnHideCompleteAction([] {
        GameLog::SingleInstance().LogRateAction("NotNow");
        GoOnToGame();
    });
}

void DialogRate::RateClicked() {
    // The scene is replaced only at the end of the frame, so the lines after `Leave` still run.
    Leave();
    StopAsking();
    GameLog::SingleInstance().LogRateAction("Rate");
    Kov_AdsManage::RateMe();
}

void DialogRate::RateNotNow() {
    Leave();
    GameLog::SingleInstance().LogRateAction("NotNow");
}

void DialogRate::RateNever() {
    Leave();
    GameLog::SingleInstance().LogRateAction("Never");
    StopAsking();
}

void DialogRate::SupportClicked() {
    Leave();
    Owner().SetActive(false);
}

std::string DialogRate::MyEscapeURL(std::string_view url) {
    return platform::EscapeUrl(url);
}

void DialogRate::Leave() {
    Hide();
    SoundTrigger::Instance().PlayButtonClick();
    GoOnToGame();
}

}  // namespace tumbra
