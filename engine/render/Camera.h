#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    static constexpr float kDefaultHalfHeight = 8.8f;

    static void Describe(Describer& type);

    /// The scene's camera; a scene without one is given one with the default values.
    static Camera& Main();

    /// What the main camera shows, or a default one would. It never creates an object.
    static Rect MainView();

    /// Half the height of the view, in world units. Canvases follow a change at once.
    float HalfHeight() const { return halfHeight_; }
    void SetHalfHeight(float halfHeight);

    /// The part of the world that is on screen.
    Rect View() const;
    /// Screen positions are pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    Color background = Color::FromBytes(0x25, 0x1d, 0x4a);

private:
    void OnEnable() override;

    float halfHeight_ = kDefaultHalfHeight;
};

}  // namespace tumbra
