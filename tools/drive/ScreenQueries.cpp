/*
 * Answers what a player could see and press, and where, from the live scene and the main camera.
 * Geometry is worked out in world units and turned into pixels from the top left at the very end.
 * `ReachableButtons` and `TapPointOf` share `FindTapPoint`, so a button that is listed is one that
 * a tap can reach at that moment. The search for a point cuts an object's area to what is on
 * screen and then runs hit tests in it.
 */
#include "tools/drive/ScreenQueries.h"

#include <optional>

#include <fmt/format.h>

#include "engine/Run.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "tools/drive/Driver.h"

namespace tumbra {
namespace {

/// Where along each side of an object a tap is tried, the middle first.
constexpr float kTapShares[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

/// The part of a world rectangle of the object that the screen and the clips above it leave.
std::optional<Rect> UnclippedPart(const Object& object, Rect rect) {
    // Narrows the rectangle to the overlap: 0 to 10 cut by 4 to 20 leaves 4 to 10. Where the two
    // lie apart, the minimum ends up above the maximum, which is tested for below.
    const auto cut = [&](const Rect& clip) {
        rect = {glm::max(rect.min, clip.min), glm::min(rect.max, clip.max)};
    };
    cut(Camera::Main().View());
    // Starts at the parent, so an object's own clip does not cut it.
    for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
        const Handle<Clip> clip = above->Find<Clip>();
        if (clip && clip->IsEnabled()) cut(above->WorldRect());
    }
    if (rect.min.x > rect.max.x || rect.min.y > rect.max.y) return std::nullopt;
    return rect;
}

bool IsTransparent(const Object& object) {
    // One fully transparent ancestor is enough to hide the object.
    return object.Opacity() <= 0 || (object.Parent() && IsTransparent(*object.Parent()));
}

Handle<Object> HitAt(Vec2 world) {
    return Input::HitTest(Camera::Main().WorldToScreen(world));
}

Rect TouchArea(const Object& object) {
    // A collider may be larger or smaller than the object's own rectangle, and it goes first.
    const Handle<BoxCollider> collider = object.Find<BoxCollider>();
    return collider ? collider->WorldRect() : object.WorldRect();
}

/// What takes the pointer must get it. Anything else only has to be uncovered.
bool TapReaches(const Object& object, const Handle<Object>& hit) {
    // A hit on a child or a neighbour is not enough here, since the object itself would not get
    // the pointer.
    if (object.Find<PointerTarget>() || object.Find<BoxCollider>()) return hit.Get() == &object;
    if (IsTransparent(object)) return false;
    // Hitting nothing, a relative, or something that the object is drawn over all leave it
    // uncovered.
    return !hit || hit->IsWithin(object) || object.IsWithin(*hit) || IsDrawnOver(object, *hit);
}

/// In the world.
std::optional<Vec2> FindTapPoint(const Object& object) {
    const std::optional<Rect> area = UnclippedPart(object, TouchArea(object));
    if (!object.IsActiveInTree() || !area) return std::nullopt;
    // Tries up to 25 points, the centre first and then the rest of the middle row. An object
    // covered in its middle can thus still be tapped near an edge: in an area from 100 to 200, the
    // share 0.03 gives 103.
    for (const float y : kTapShares) {
        for (const float x : kTapShares) {
            const Vec2 point = area->min + area->Size() * Vec2(x, y);
            if (TapReaches(object, HitAt(point))) return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(const Object& object) {
    const std::optional<Rect> area = UnclippedPart(object, TouchArea(object));
    if (!area) return fmt::format("{} is off screen", object.Path());
    // Names what lies at the centre alone, as an example of what is in the way.
    const Handle<Object> hit = HitAt(area->Center());
    const bool isHidden = !object.IsActiveInTree() || IsTransparent(object);
    return fmt::format("{} is {}: a tap there hits {}", object.Path(), isHidden ? "hidden" : "covered",
                       hit ? hit->Path() : "nothing");
}

void CollectCalled(const std::vector<std::unique_ptr<Object>>& objects, const std::string& pathEnd,
                   std::vector<Handle<Object>>& found) {
    for (const auto& object : objects) {
        // The name is compared first, which spares most objects the building of their path. The
        // slash in front keeps "Button" from matching "BigButton", and "Panel/Button" matches
        // "HUD/Panel/Button".
        if (pathEnd.ends_with(object->Name()) && ("/" + object->Path()).ends_with(pathEnd)) {
            found.emplace_back(*object);
        }
        CollectCalled(object->Children(), pathEnd, found);
    }
}

}  // namespace

std::vector<ScreenElement> VisibleTexts() {
    std::vector<ScreenElement> texts;
    for (const Handle<Text>& text : FindComponents<Text>()) {
        const Object& object = text->Owner();
        if (!text->IsEnabled() || text->text.empty() || text->color.a <= 0 || IsTransparent(object)) continue;
        const Rect ink = object.WorldTransform().Bounds(text->InkRect());
        // Text that is partly cut off still counts. Being covered by another object is not tested.
        if (ink.Size().x <= 0 || ink.Size().y <= 0 || !UnclippedPart(object, ink)) continue;
        texts.push_back({object.Name(), object.Path(), text->text, WorldToPixels(ink)});
    }
    return texts;
}

std::vector<ScreenElement> ReachableButtons() {
    std::vector<ScreenElement> buttons;
    for (const Handle<Button>& button : FindComponents<Button>()) {
        const Object& object = button->Owner();
        if (!button->interactable || !FindTapPoint(object)) continue;
        // Gives the whole rectangle, not the clipped part, so its centre need not be a point that
        // can be tapped.
        buttons.push_back({object.Name(), object.Path(), {}, WorldToPixels(object.WorldRect())});
    }
    return buttons;
}

std::vector<Handle<Object>> ObjectsCalled(std::string_view name) {
    std::vector<Handle<Object>> found;
    CollectCalled(RootObjects(), fmt::format("/{}", name), found);
    return found;
}

Vec2 TapPointOf(std::string_view name) {
    const std::vector<Handle<Object>> objects = ObjectsCalled(name);
    if (objects.empty()) throw DriveError(fmt::format("there is no object called {}", name));
    // Several objects can share a name; the first one with a free point is taken.
    for (const Handle<Object>& object : objects) {
        if (const std::optional<Vec2> point = FindTapPoint(*object)) return WorldToPixel(*point);
    }
    // Explains the failure by an active object if there is one, as an inactive namesake would say
    // less about what is in the way.
    const auto active =
        std::ranges::find_if(objects, [](const auto& object) { return object->IsActiveInTree(); });
    throw DriveError(WhyUnreachable(active != objects.end() ? **active : *objects.front()));
}

Vec2 WorldToPixel(Vec2 world) {
    const Vec2 screen = Camera::Main().WorldToScreen(world);
    // Screen coordinates count up from the bottom and pixels down from the top: at a height of
    // 1334, y 1000 becomes 334.
    return {screen.x, Screen::Height() - screen.y};
}

Rect WorldToPixels(const Rect& world) {
    // The flip swaps top and bottom, so the world's upper edge gives the smaller pixel y. Passing
    // the corners straight through would turn the rectangle inside out.
    return {WorldToPixel({world.min.x, world.max.y}), WorldToPixel({world.max.x, world.min.y})};
}

}  // namespace tumbra
