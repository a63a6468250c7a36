/*
 * Watches the drag gate once a frame and turns its changes into hints. An opening picks a move and
 * starts the wait; when the wait is long enough, the move is shown through the brick's own
 * `BlockInSuggestion`. A closing drops the wait and ends the hint. The number of hints given lives
 * in `GameData`, not here.
 */
#include "core/hints/MoveSuggester.h"

#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/hints/BlockInSuggestion.h"
#include "core/input/FingerManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "platform/Files.h"

namespace tumbra {
namespace {

bool AreHintsUsedUp() {
    return GameData::SingleInstance().NumberOfCurrentSuggestion >= MoveSuggester::MaxSuggestion;
}

}  // namespace

TUMBRA_COMPONENT(MoveSuggester);

void MoveSuggester::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("DestinationShadow", &MoveSuggester::DestinationShadow)
        .Field("EffectsOnBlockIsSuggested", &MoveSuggester::EffectsOnBlockIsSuggested)
        .Field("Arrow", &MoveSuggester::Arrow)
        .Field("MaxTimeInterval", &MoveSuggester::MaxTimeInterval)
        .Field("ForTest", &MoveSuggester::ForTest);
}

void MoveSuggester::OnLateUpdate() {
    const bool open = FingerManager::SingleInstance().AllowTap;
    // Acting on the change alone keeps the search and the start of the wait to one per opening.
    if (open && !gateOpen_) OnGateOpened();
    if (!open && gateOpen_) OnGateClosed();
    gateOpen_ = open;

    if (!IsHintDue()) return;
    // Clearing the wait first limits an opening to one hint.
    waitingSince_.reset();
    ShowAnimation(true);
}

void MoveSuggester::OnGateOpened() {
    if (AreHintsUsedUp()) return;
    FindSuggestedMovement();
    waitingSince_ = Time::Now();
}

void MoveSuggester::OnGateClosed() {
    waitingSince_.reset();
    ShowAnimation(false);
    // Switching off waits for the gate to close, so that the last hint is ended first.
    if (AreHintsUsedUp()) SetEnabled(false);
}

bool MoveSuggester::IsHintDue() const {
    // The other conditions put a hint off rather than cancel it: the wait stays set, and the hint
    // comes in the first frame in which all of them hold.
    return waitingSince_ && Time::Now() - *waitingSince_ > MaxTimeInterval &&
           !GameData::SingleInstance().TutorialMode &&
           !AnimTimingManager::SingleInstance().AnimationInProgress() &&
           !GameLogic::SingleInstance().levelOver.has_value();
}

void MoveSuggester::FindSuggestedMovement() {
    if (ForTest) Service<platform::Files>().Write("/test.txt", GameLogic::SingleInstance().printMatrix(""));
    // Replaces the move of the previous opening. With no clearing move it becomes empty, and the
    // hint that falls due shows nothing and is not counted.
    FirstSuggestedMovement = PickClearingMove(GameData::SingleInstance().boardMatrix, DecorRandom());
}

void MoveSuggester::ShowAnimation(bool state) {
    if (state && FirstSuggestedMovement) ShowHint(*FirstSuggestedMovement);
    if (!state && blockInSuggestion_) blockInSuggestion_->EndAnimation();
}

void MoveSuggester::ShowHint(const BlockMovementInfo& move) {
    const Handle<Object> brick = FindBrickObject(move.id);
    // Returning before the count is raised means that a missing brick uses up no hint.
    if (!brick) return Log::Error("The block that is chosen for suggestion does not exist in the scene");
    IncreaseNumberOfSuggestion();

    blockInSuggestion_ = brick->Find<BlockInSuggestion>();
    if (!blockInSuggestion_) blockInSuggestion_ = brick->Add<BlockInSuggestion>();
    const int width = BrickWidth(move.id);
    // A brick of width 3 uses entry 2. Both lists need an entry for any width on the board, as
    // `at` throws otherwise.
    const auto index = static_cast<std::size_t>(width - 1);
    blockInSuggestion_->ShowAnimation(move.stepsCount, DestinationShadow.at(index),
                                      EffectsOnBlockIsSuggested.at(index), Arrow, width);
}

void MoveSuggester::IncreaseNumberOfSuggestion() {
    ++GameData::SingleInstance().NumberOfCurrentSuggestion;
}

}  // namespace tumbra
