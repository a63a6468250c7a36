#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/data/Fields.h"
#include "engine/input/PointerTarget.h"

namespace tumbra {

/// Clicks when a finger that pressed it lifts over it: first the template's handlers, then the listeners.
class Button : public PointerTarget {
public:
    using Listener = std::function<void()>;

    static void Describe(Describer& type);

    /// The listener ends with `owner`, so it may capture the owner's `this`.
    void AddListener(const Tracked& owner, Listener listener);
    void ReplaceListeners(const Tracked& owner, Listener listener);
    /// The template's handlers stay; they are in `onClick`.
    void RemoveAllListeners() { listeners_.Clear(); }

    /// Does what a click does, unless the button is not interactable.
    void Click();
    /// Whether a click reaches a handler or a listener.
    bool DoesSomething() const { return !onClick.empty() || listeners_.HasListeners(); }
    /// How far the face is sunk, from 0 to 1.
    float Depth() const;

    std::vector<BoundMessage> onClick;
    /// While false the button is dimmed, and swallows the pointer without a click.
    bool interactable = true;
    Handle<Object> face;  ///< What sinks; the button's own object when empty.
    float sink = 0;
    float pressScale = 0.95f;

private:
    void OnPress(Vec2 point) override;
    void OnMove(Vec2 point) override;
    void OnRelease(bool clicked) override;

    void SetSunk(bool sunk);

    Signal<> listeners_;
    bool pressed_ = false;
    bool sunk_ = false;
    std::optional<double> risingSince_;
};

/// Sinks and dims the buttons' faces for as long as it lives. The engine holds one while it draws, so the
/// game never sees these changes and no tween has to contend with them.
class ButtonLooks {
public:
    ButtonLooks();
    ~ButtonLooks();
    ButtonLooks(const ButtonLooks&) = delete;
    ButtonLooks& operator=(const ButtonLooks&) = delete;

private:
    struct Resting {
        Handle<Object> face;
        Layout layout;
        float opacity = 1;
    };

    std::vector<Resting> resting_;
};

}  // namespace tumbra
