/*
 * Runs one step at a time on a single tweener and lets each be hurried once: `Run` stores the
 * factor, and `SpeedUp` spends it, whether a press, the back key or `Hide` calls it.
 */
#include "progression/ranks/SteppedDialog.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/Describer.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {

void SteppedDialog::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("ForTest", &SteppedDialog::ForTest);
}

void SteppedDialog::OnCreate() {
    tween_ = Owner().Find<TWEEN>();
    if (!tween_) tween_ = Owner().Add<TWEEN>();
}

void SteppedDialog::OnUpdate() {
    if (Single<Input>().PointerWentDown()) SpeedUp();
}

void SteppedDialog::SpeedUp() {
    // The exchange empties `hurry_`, so further presses do nothing until the next `Run`.
    if (const std::optional<float> factor = std::exchange(hurry_, std::nullopt)) tween_->Hurry(*factor);
}

void SteppedDialog::Run(Step step) {
    if (ForTest && step.name) Log::Info("{}", step.name);
    hurry_ = step.hurry;
    tween_->Initialize(std::move(step.nodes));
}

void SteppedDialog::LetBackKeySpeedUp() {
    // The handle is tested because the action may outlive the dialog.
    UILoader::Instance().LendBackKey(*this, [self = Handle(*this)] {
        if (self) self->SpeedUp();
    });
}

}  // namespace tumbra
