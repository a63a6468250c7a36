/*
 * Runs a card from its opening to its single answer. Buttons, the back key and the end of the
 * countdown all go through Answer, which destroys the card and emits the signal. Each update
 * advances the real time shown, refreshes the countdown and then checks whether to close.
 */
#include "app/sandbox/SandboxCard.h"

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "platform/sandbox/Presenter.h"

namespace tumbra {
namespace {

using platform::Presenter;

constexpr float kLastMoment = 0.7f;

}  // namespace

TUMBRA_COMPONENT(SandboxCard);

void SandboxCard::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("seconds", &SandboxCard::seconds)
        .Field("txtCountdown", &SandboxCard::txtCountdown)
        .Field("imgCountdown", &SandboxCard::imgCountdown)
        .Field("pnlElapsed", &SandboxCard::pnlElapsed)
        .Message("Answer", &SandboxCard::Answer);
}

void SandboxCard::Answer(const std::string& answer) {
    // A second press, or a press in the frame of the timeout, finds the owner doomed and is
    // dropped, so subscribers hear one answer.
    if (Owner().IsDoomed()) return;
    Owner().Destroy();
    // Once the time has run out, any answer is reported as elapsed, even a close.
    answered.Emit(HasElapsed() ? std::string(Presenter::kElapsed) : answer);
}

void SandboxCard::OnUpdate() {
    shownFor_ += Time::RealDelta();
    if (seconds > 0) ShowCountdown();
    // With 5 seconds and a pnlElapsed, the card counts as elapsed at 5 and closes itself at 5.7;
    // without the panel it closes at 5.
    const bool isOver = HasElapsed() && shownFor_ >= seconds + (pnlElapsed ? kLastMoment : 0);
    if (isOver || Single<Input>().BackWentDown()) Answer(std::string(Presenter::kClose));
}

void SandboxCard::ShowCountdown() {
    const float left = std::max(0.0f, seconds - shownFor_);
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears when the time is over.
    if (txtCountdown) txtCountdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    if (imgCountdown) imgCountdown->fillAmount = left / seconds;
    if (pnlElapsed) pnlElapsed->SetActive(HasElapsed());
}

}  // namespace tumbra
