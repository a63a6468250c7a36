/*
 * Plays a rank-up as a chain in which each step starts the next from its finish callback. `init`
 * fills the queue, `OpenChestUp` swaps the closed chest for the open one, and the chest then sinks
 * and shows the first card. Each closed card either makes the chest jump and show the next one or,
 * with the queue empty, hides the dialog. `init` has to come before `OpenChestUp`, with at least
 * one card.
 */
#include "progression/ranks/DialogChestBox.h"

#include "core/sound/SoundTrigger.h"
#include "engine/scene/Describer.h"
#include "progression/ranks/DialogCongratulations.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

constexpr float WaitTimeDuration = 0.5f;
constexpr float GoDownDuration = 1.5f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kFallSeconds = 0.5f;
/// The raised lid makes the open chest taller; this puts both on the same ground.
constexpr Vec3 kClosedChestOffset{0, -47, 0};

}  // namespace

TUMBRA_COMPONENT(DialogChestBox);

void DialogChestBox::Describe(Describer& type) {
    SteppedDialog::Describe(type);
    type.Field("imgChestClosed", &DialogChestBox::imgChestClosed)
        .Field("imgChestOpen", &DialogChestBox::imgChestOpen)
        .Field("OpenChestEffect", &DialogChestBox::OpenChestEffect)
        .Field("FirstPos", &DialogChestBox::FirstPos)
        .Field("UpPointInJump", &DialogChestBox::UpPointInJump)
        .Field("LastPos", &DialogChestBox::LastPos);
    type.Message("OpenChestUp", &DialogChestBox::OpenChestUp);
}

void DialogChestBox::OnCreate() {
    SteppedDialog::OnCreate();
    imgChestClosed->SetLocalPosition(FirstPos + kClosedChestOffset);
    imgChestOpen->SetLocalPosition(FirstPos);
}

void DialogChestBox::init(CongratulationQueue cards, int rank, int gems) {
    LetBackKeySpeedUp();
    congratulationType = std::move(cards);
    unlockRank = rank;
    giftedDiamond = gems;
    imgChestClosed->SetActive(true);
    imgChestOpen->SetActive(false);
    // The background sound started below runs across all cards and ends when this dialog has
    // finished hiding.
    SetOnHideCompleteAction([] { SoundTrigger::Instance().StopChestOpeningBg(); });
    SoundTrigger::Instance().StartChestOpeningBg();
}

// Reached through the message name registered in `Describe`, so the two must be renamed together.
void DialogChestBox::OpenChestUp() {
    imgChestClosed->SetActive(false);
    imgChestOpen->SetActive(true);
    OpenChestEffect->SetActive(true);
    Run({.hurry = 10, .nodes = {{.duration = WaitTimeDuration, .onFinish = [this] { GoDown(); }}}});
}

void DialogChestBox::GoDown() {
    Run({.name = "GoDown",
         .hurry = 10,
         .nodes = {MoveChest(LastPos, GoDownDuration, Pattern::linear, 1, [this] { ShowNextCard(); })}});
}

void DialogChestBox::ShowNextCard() {
    // `at` throws on an empty queue. Later calls are covered by `OnCardClosed`, which jumps only
    // while cards remain; the first relies on `init`.
    const CongratulationKind kind = congratulationType.at(0);
    congratulationType.pop_front();
    SoundTrigger::Instance().PlayChestOpened();
    OpenChestEffect->SetActive(false);
    auto& card =
        UILoader::Instance().PushDialog(UIPrefabs::panelCongratulationsBg)->Get<DialogCongratulations>();
    // Set on the card, not on the chest: the chest stays open beneath and goes on when the card
    // has hidden.
    card.SetOnHideCompleteAction([self = Handle(*this)] { self->OnCardClosed(); });
    card.init(kind, unlockRank, giftedDiamond);
}

void DialogChestBox::OnCardClosed() {
    congratulationType.empty() ? HideAndCleanUp() : Jump();
}

void DialogChestBox::Jump() {
    OpenChestEffect->SetActive(true);
    // The fall is built inside a lambda because `MoveChest` reads the chest's position when
    // called. Built up front, it would start from `LastPos` instead of the top of the jump.
    const auto fall = [this] {
        Run({.nodes = {MoveChest(LastPos, kFallSeconds, Pattern::bounceOut, 1, [this] { ShowNextCard(); })}});
    };
    Run({.nodes = {MoveChest(UpPointInJump, kRiseSeconds, Pattern::powerOut, 3, fall)}});
}

// The start is the chest's place at the time of the call, so a move that follows another must be
// created after that one has finished. `next` runs at the end of the move.
TweenDefinition DialogChestBox::MoveChest(Vec3 target, float seconds, Pattern pattern, float power,
                                          Action next) {
    return {.startValue = imgChestOpen->LocalPosition(),
            .endValue = target,
            .duration = seconds,
            .setter = [this](Vec3 position) { imgChestOpen->SetLocalPosition(position); },
            .pattern = pattern,
            .power = power,
            .onFinish = std::move(next)};
}

}  // namespace tumbra
