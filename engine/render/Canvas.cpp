/*
 * Fits canvas objects to the camera's view, so that their contents can be laid out in canvas units
 * on any screen. `CoverScreen` takes the size from the screen's pixels and the scale from the
 * view's height. `FitAll` does this for the canvases it finds.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/Run.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

/// Equal but for rounding.
bool IsNear(Vec2 a, Vec2 b) {
    constexpr float kTolerance = 1e-5f;
    return glm::distance(a, b) <= kTolerance * std::max(1.0f, glm::length(b));
}

}  // namespace

TUMBRA_COMPONENT(Layer);
TUMBRA_COMPONENT(Canvas);
TUMBRA_COMPONENT(Clip);

void Layer::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("sortOrder", &Layer::sortOrder).Field("takesInput", &Layer::takesInput);
}

float Canvas::UnitsPerPixel() {
    // The larger need wins: a 750 by 1600 screen needs 1 and about 0.83, so its canvas measures
    // 750 by 1600.
    const Vec2 needed = kReferenceSize / Screen::Size();
    return std::max(needed.x, needed.y);
}

void Canvas::FitAll() {
    for (const Handle<Canvas>& canvas : FindComponents<Canvas>()) {
        canvas->CoverScreen();
    }
}

void Canvas::CoverScreen() {
    Object& object = Owner();
    Vec2 parentScale(1);
    if (const Handle<Object> parent = object.Parent()) {
        // The outer canvas goes first, because its scale is divided out below.
        if (const Handle<Canvas> outer = parent->FindInParents<Canvas>()) outer->CoverScreen();
        parentScale = parent->WorldTransform().Scale();
        if (parentScale.x == 0 || parentScale.y == 0) return;
    }
    const Rect view = Camera::MainView();
    const Vec2 size = Screen::Size() * UnitsPerPixel();
    // Often tiny, such as 17.6 / 1334 = 0.013, so it is compared below as a ratio: the absolute
    // tolerance would hide small changes.
    const Vec2 scale = view.Size().y / size.y / parentScale;

    // Moving an object makes its whole tree stale, so a canvas that is in place is left alone.
    if (!IsNear(object.Size(), size) || !IsNear(Vec2(object.LocalScale()) / scale, Vec2(1))) {
        object.SetLayout({.position = object.GetLayout().position, .scale = {scale, 1}, .size = size});
    }
    if (!IsNear(object.Position(), view.Center())) object.SetPosition({view.Center(), object.Position().z});
}

}  // namespace tumbra
