#pragma once

#include <optional>
#include <vector>

#include "core/motion/TWEEN.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

/// A dialog that plays a chain of steps. A press anywhere, or the back key, hurries the step that is running;
/// the next step needs another.
class SteppedDialog : public Dialog {
public:
    static void Describe(Describer& type);

    void SpeedUp();
    /// It leaves only when its last step is done. A pop-up that came and went above it leaves the back key
    /// hiding the top dialog, and that must not cut the sequence short.
    void Hide() override { SpeedUp(); }

    bool ForTest = true;  ///< Logs the steps that have a name.

protected:
    struct Step {
        const char* name = nullptr;
        /// What `SpeedUp` divides the time left by. A step without it keeps its pace.
        std::optional<float> hurry;
        std::vector<TweenDefinition> nodes;
    };

    void OnCreate() override;

    /// Replaces the running step.
    void Run(Step step);
    void LetBackKeySpeedUp();

private:
    void OnUpdate() override;

    Handle<TWEEN> tween_;
    std::optional<float> hurry_;
};

}  // namespace tumbra
