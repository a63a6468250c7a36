// The tutorial's hand, its later tip and its end.

#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/input/TBDragToMoveCustom.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/levels/LevelManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "services/events/GameLog.h"

namespace tumbra {
namespace {

// No handle to the hand is kept. It is found again by this name, so creation and removal must use
// the same one.
constexpr const char* kHandName = "TutorialAnimObject";
constexpr Vec3 kHandPlace{5.219543f, 0.06089391f, -4};
constexpr float kHandSlant = 25;

}  // namespace

void LevelManager::StartTutorialAnimation() {
    Log::Info("StartTutorialAnimation called");
    // A repeated start replaces the hand and doesn't add a second one.
    DestroyTutorialAnimation();
    Object& hand = Instantiate(SingletonManager::Instance().Main()->AnimTutorial, {.position = kHandPlace});
    hand.SetRotation(kHandSlant);
    hand.SetName(kHandName);
}

void LevelManager::DestroyTutorialAnimation() {
    Log::Info("DestroyTutorialAnimation called");
    if (const Handle<Object> hand = FindObject(kHandName)) hand->Destroy();
}

void LevelManager::ShowTutorialThirdStep() {
    Log::Info("ShowTutorialThirdStep called");
    // Held under its own reason, apart from ClockHold::Tutorial, so EndTutorialLogically doesn't
    // release the hold of this card.
    SingletonManager::Instance().GameEngineTimeBased()->Hold(ClockHold::TutorialCard);
    SingletonManager::Instance().Main()->CanvasTutorialSecondStep->SetActive(true);
}

// Clears away what the lesson put on screen, lets the clock go and makes the whole board playable,
// then records the tutorial as played.
void LevelManager::EndTutorialLogically() {
    const Main& main = *SingletonManager::Instance().Main();
    tween::StopAll(main.btnTutorialModalContinue->Owner(), true);
    main.CanvasTutorial->SetActive(false);
    DestroyTutorialAnimation();
    SingletonManager::Instance().GameEngineTimeBased()->Release(ClockHold::Tutorial);
    for (const Handle<Object>& brick : FindTagged(kBrickTag)) {
        // Bricks that can already be dragged, such as the lesson's own, are skipped so that they
        // don't get a second drag component.
        if (!brick->Find<TBDragToMoveCustom>()) brick->Add<TBDragToMoveCustom>();
    }
    GameData::SingleInstance().TutorialMode = false;
    // Must be set before the profile is saved, or the save would still say the tutorial hasn't
    // been played.
    CurrentProfile().TutorialPlayed = true;
    SaveProfile();
    GameLog::SingleInstance().LogTutorialPlayed();
}

}  // namespace tumbra
