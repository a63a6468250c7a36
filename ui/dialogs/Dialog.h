#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Button;

/// The base of every pop-up, on the root of its template. It shows itself as soon as it is active. From the
/// moment it starts to hide its buttons take no input, and its hide-end actions run once at most.
class Dialog : public Component {
public:
    enum class AnimationType { None, Scale, Move };
    using Action = std::function<void()>;

    static void Describe(Describer& type);

    virtual void Show();
    /// Animates out, and ends in `HideAndCleanUp`.
    virtual void Hide();
    /// Runs the hide-end actions, leaves the stack and destroys the object. A change of scene does not call
    /// it.
    virtual void HideAndCleanUp();

    /// The two `Set` operations replace the whole list.
    Dialog& SetOnHideCompleteAction(Action action);
    Dialog& AddOnHideCompleteAction(Action action);
    Dialog& SetOnStartEndAction(Action action);
    /// The end of a show animation; a dialog without one never gets here.
    void StartEndActionRun();

    Handle<Object> animationPart;
    AnimationType animationType = AnimationType::None;
    Vec3 scaleFrom{0.6f};
    Vec3 scaleTo{1};
    bool isHiding = false;

protected:
    void OnEnable() override;

    virtual void ScaleAnimationIn();
    virtual void ScaleAnimationOut();
    virtual void MoveAnimationIn();
    virtual void MoveAnimationOut();
    /// Marks the dialog as hiding and silences its buttons, so that nothing is pressed on its way out.
    void BeginHiding();

private:
    void SlideTo(float x);
    void FadeOverlay(bool in);

    std::vector<Action> OnHideEndActionList;
    std::vector<Action> OnStartEndActionList;
    std::vector<Handle<Button>> silencedButtons_;
    std::optional<float> overlayAlpha_;
};

TUMBRA_ENUM_NAMES(Dialog::AnimationType, None, Scale, Move)

}  // namespace tumbra
