/*
 * Adds two mirrored child images to its object and keeps them in step with the object's own
 * `Image`. `OnStart` creates them, and the late update then copies the look and places them by the
 * current width, so a resize is followed too.
 */
#include "ui/decor/MirroredSides.h"

#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

constexpr std::array kSideNames{"imgMirroredLeft", "imgMirroredRight"};
constexpr std::array kSideDirections{-1.0f, 1.0f};

}  // namespace

TUMBRA_COMPONENT(MirroredSides);

void MirroredSides::Describe(Describer& type) {
    Component::Describe(type);
}

void MirroredSides::OnStart() {
    for (std::size_t side = 0; side < sides_.size(); ++side) {
        Object& copy = Object::Create(kSideNames[side], &Owner());
        // A mirror image on the owner's own rectangle, moved one width aside in the late update.
        copy.SetLayout({.scale = {-1, 1, 1}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
        // The late update reads both handles, so they must be filled before it runs.
        sides_[side] = &copy.Add<Image>();
    }
    // Run at once, so that the copies have their picture and place from the start.
    OnLateUpdate();
}

void MirroredSides::OnLateUpdate() {
    const Image& land = Owner().Get<Image>();
    const float width = Owner().Size().x;
    for (std::size_t side = 0; side < sides_.size(); ++side) {
        Image& copy = *sides_[side];
        copy.picture = land.picture;
        copy.color = land.color;
        copy.fit = land.fit;
        copy.sliceScale = land.sliceScale;
        // For an owner 1080 wide the copies sit at -1080 and 1080, edge to edge with it.
        const Vec2 place{kSideDirections[side] * width, 0};
        if (copy.Owner().AnchoredPosition() != place) copy.Owner().SetAnchoredPosition(place);
    }
}

}  // namespace tumbra
