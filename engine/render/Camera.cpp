/*
 * Settles which camera is in charge and converts between its view and the screen. Enabling a
 * camera records it in the shared `MainCamera`, which the static functions consult through
 * `FindMain`, while the other methods work from their own camera's position and half height.
 * Enabling a camera or setting its half height also refits the canvases, whose scale depends on
 * the view.
 */
#include "engine/render/Camera.h"

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

/// The camera that was enabled last.
struct MainCamera {
    Handle<Camera> camera;
};

Handle<Camera> FindMain() {
    // A reference, so that a camera found by searching replaces the recorded one and is tried
    // first next time.
    Handle<Camera>& camera = Single<MainCamera>().camera;
    if (!camera || !camera->Owner().IsActiveInTree()) camera = FindComponent<Camera>();
    return camera;
}

Rect ViewAround(Vec2 center, float halfHeight) {
    // The ratio is height over width: at 2, a half height of 8.8 reaches 4.4 sideways.
    const Vec2 reach(halfHeight / Screen::Ratio(), halfHeight);
    return {center - reach, center + reach};
}

}  // namespace

TUMBRA_COMPONENT(Camera);

void Camera::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("halfHeight", &Camera::halfHeight_).Field("background", &Camera::background);
}

Camera& Camera::Main() {
    const Handle<Camera> camera = FindMain();
    return camera ? *camera : Object::Create("Camera").Add<Camera>();
}

Rect Camera::MainView() {
    const Handle<Camera> camera = FindMain();
    return camera ? camera->View() : ViewAround(Vec2(0), kDefaultHalfHeight);
}

void Camera::OnEnable() {
    Single<MainCamera>().camera = this;
    Canvas::FitAll();
}

void Camera::SetHalfHeight(float halfHeight) {
    halfHeight_ = halfHeight;
    Canvas::FitAll();
}

Rect Camera::View() const {
    return ViewAround(Owner().Position(), halfHeight_);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = View();
    return view.min + screen / Screen::Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size() * Screen::Size();
}

}  // namespace tumbra
