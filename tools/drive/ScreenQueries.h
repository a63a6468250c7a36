#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

// What a player can see and reach in the running game. Positions are pixels from the top left.

namespace tumbra {

class Object;

struct ScreenElement {
    std::string name;
    std::string path;
    std::string text;  ///< Empty for a button.
    Rect rect;
};

/// The texts that are drawn on screen now, also those behind an overlay.
std::vector<ScreenElement> VisibleTexts();
/// The buttons that a tap would click now.
std::vector<ScreenElement> ReachableButtons();

/// The objects, active or not, that have this name or whose path ends so; in tree order.
std::vector<Handle<Object>> ObjectsCalled(std::string_view name);
/// Where a tap reaches an object so called. Throws `DriveError`, saying what is in the way.
Vec2 TapPointOf(std::string_view name);

Vec2 WorldToPixel(Vec2 world);
Rect WorldToPixels(const Rect& world);

}  // namespace tumbra
