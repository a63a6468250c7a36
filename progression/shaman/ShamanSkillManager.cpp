/*
 * Counts finished moves toward the shaman's power and shows the count on a slider. Appear sets the
 * need, then restores the count from GameData; after that OnMovementEnd adds one move at a time.
 * Reaching the need readies the power on ShamanRanking and lights the star, and OnUseShamanPower
 * starts the count again from zero.
 */
#include "progression/shaman/ShamanSkillManager.h"

#include <algorithm>

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "platform/Haptics.h"
#include "progression/shaman/CharacterManager.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/shaman/ShamanRules.h"

namespace tumbra {
namespace {

constexpr int kMovesForTest = 10;
constexpr Vec2 kAboveShaman{0, 1.9f};
constexpr float kBarDepth = -2;

}  // namespace

TUMBRA_COMPONENT(ShamanSkillManager);

void ShamanSkillManager::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("ForTest", &ShamanSkillManager::ForTest);
}

Handle<ShamanSkillManager> ShamanSkillManager::instance() {
    return FindComponent<ShamanSkillManager>();
}

void ShamanSkillManager::OnCreate() {
    // A second bar in the scene destroys itself before it looks up any children, so the first one
    // stays the one that counts.
    if (const auto first = instance(); first && first.Get() != this) return Owner().DestroyNow();
    MySlider = Owner().FindInChildren<Slider>(true);
    Star = Owner().Child("ShamanBarPrefab/imgProgressBorder/imgFullProgressCircle");
    MySlider->Owner().SetActive(false);
}

void ShamanSkillManager::OnStart() {
    if (ForTest) CharacterManager::SingleInstance().UnlockCharacter();
    StartRoutine(Appear());
}

Routine ShamanSkillManager::Appear() {
    // By then the game is built or resumed, and the shaman seated.
    co_await EndOfFrame();
    if (!CurrentProfile().ShamanUnlockedInGame) co_return;

    MySlider->Owner().SetActive(true);
    if (const Handle<ShamanRanking> shaman = ShamanRanking::OnGame()) {
        Owner().SetPosition({Vec2(shaman->Owner().Position()) + kAboveShaman, kBarDepth});
    } else {
        Log::Error("The ShamanOnGame is not found in the scene");
    }
    // The need has to be known before the saved count is loaded, because LoadCurrentMovement cuts
    // the count down to it.
    FindMovementInNeedToActivePower();
    MySlider->SetMaxValue(static_cast<float>(MovementInNeed));
    LoadCurrentMovement();
}

void ShamanSkillManager::FindMovementInNeedToActivePower() {
    MovementInNeed = ForTest ? kMovesForTest : MovesForShamanPower(CurrentProfile().ShamanRank);
}

// A profile from the cloud may bring a higher rank, and so a need below what the saved game has counted.
void ShamanSkillManager::LoadCurrentMovement() {
    // A saved 90 against a need of 80 becomes 80, which the equality test for activation can
    // match.
    SetCurrentMovement(std::min(GameData::SingleInstance().ShamanCurrentSkillProgress, MovementInNeed));
    CheckForShamanPowerActivation();
}

// Keeps the member, the slider and the saved progress in step; only the step past the need in
// CheckForShamanPowerActivation bypasses it.
void ShamanSkillManager::SetCurrentMovement(int value) {
    CurrentMovement = value;
    MySlider->SetValue(static_cast<float>(value));
    GameData::SingleInstance().ShamanCurrentSkillProgress = value;
}

void ShamanSkillManager::OnMovementEnd() {
    if (CurrentMovement < MovementInNeed) SetCurrentMovement(CurrentMovement + 1);
    CheckForShamanPowerActivation();
}

void ShamanSkillManager::CheckForShamanPowerActivation() {
    // Equality makes this run once for each charge: with a need of 80 the 80th move activates and
    // leaves the count at 81, so later moves neither add nor activate.
    if (CurrentMovement != MovementInNeed) return;
    const Handle<ShamanRanking> shaman = ShamanRanking::OnGame();
    // While he is locked the count and the need are both 0 and pass the test above; the empty
    // handle stops them here.
    if (!shaman) return;
    shaman->SetShamanPowerActive();
    Star->SetActive(true);
    // The saved progress stays at the need, so that a resumed game is ready at once.
    ++CurrentMovement;
}

void ShamanSkillManager::OnUseShamanPower() {
    Service<platform::Haptics>().Trigger(platform::Haptic::Medium);
    ResetCurrentMovement();
}

void ShamanSkillManager::ResetCurrentMovement() {
    SetCurrentMovement(0);
    Star->SetActive(false);
}

}  // namespace tumbra
