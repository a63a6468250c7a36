#pragma once

#include <deque>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {
class Layer;
class TWEEN;
class UILoader;
}  // namespace tumbra

namespace tumbra::ThemeHandler {

class ThemeSelectorPanel;

/// The home pages lie side by side, a screen width apart. The strip follows the finger, turns a page on a
/// long drag or a flick, springs back otherwise, and makes the page in view the active theme.
class ThemeSwitcher : public Component {
public:
    /// The finger's speed at release, from the last frame's movement.
    struct VelocityManager {
        static constexpr std::size_t NumberOfMousePosElements = 1;
        static constexpr float invalidMousePosValue = 10000;
        static constexpr float kNoSample = 10001;
        static constexpr float kBaseThreshold = 0.12f;

        /// A fresh queue, and a threshold in pixels a frame for this screen.
        void Initialize(float screenWidth);
        /// During a drag: keeps the previous frame's x and queues this one.
        void Sample(float pointerX);
        /// +1 for a flick to the right, -1 to the left, 0 for none. Empties the queue.
        int Flick(float pointerX);

        std::deque<float> PreviousMousePosXQueue;
        float previousMousePosX = kNoSample;
        float ThresholdVelocity = kBaseThreshold;
        bool ForTest = false;
    };

    static constexpr float ChangeThemeDuration = 0.25f;
    static constexpr float BackwardDuration = 0.15f;
    static constexpr float ThemeMovementAccelaration = 2;
    static constexpr float ShortMovementThreshold = 0.2f;

    static void Describe(Describer& type);
    static VelocityManager& Velocity();

    bool GoToNextTheme();
    bool GoToPreviousTheme();

    int CurrentTheme() const { return currentTheme; }
    /// Saves the page's theme as the active one.
    void SetCurrentTheme(int theme);
    bool IsMoved() const { return isMoved; }
    /// Blocks the canvas's input while the strip is moved.
    void SetIsMoved(bool moved);
    void BecomeCareless() { Ready = false; }

    void PlaceStrip(Vec3 position);
    void OnEndOfChangingTheme();
    void BecomeReady();

    /// Logs how each release was judged.
    bool ForTest = false;
    float TransferThreshold = 0.5f;
    float ImposibleMovementThreshold = 0.26f;
    int MouseTrackingSpeed = 6;
    int currentTheme = 0;
    Handle<tumbra::UILoader> UiLoader;
    Handle<tumbra::ThemeHandler::ThemeSelectorPanel> ThemeSelectorPanel;
    bool IsDragged = false;
    float StartMouseX = 0;
    Vec3 PositionOnStart{0};
    Handle<TWEEN> Tween;
    Handle<Layer> MyCanvas;
    std::vector<Handle<Object>> Themes;
    bool isMoved = false;
    float Width = 0;
    bool Ready = false;

private:
    enum class Turn { Next, Previous };

    void OnStart() override;
    void OnUpdate() override;

    void DragStart();
    void Dragging();
    void DragEnd();
    void SpringBack();
    void ChangeTheme(Turn turn);
    bool Turns(Turn turn);

    /// Canvas units, counted from the screen's left edge.
    static float PointerX();
    static float ToCanvas(float pixels);
    Vec3 StripPosition() const;
    bool OnLastPage() const;
    bool PressIsForTheStrip() const;

    bool configured_ = false;
};

}  // namespace tumbra::ThemeHandler
