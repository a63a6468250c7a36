#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

enum class Weight { Heavy, Bold };
TUMBRA_ENUM_NAMES(Weight, Heavy, Bold)

/// `Start` is left, or right in a right-to-left text.
enum class Align { Left, Center, Right, Start };
TUMBRA_ENUM_NAMES(Align, Left, Center, Right, Start)

enum class VerticalAlign { Top, Middle, Bottom };
TUMBRA_ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

/// The fields of a `Text` that decide where its letters stand.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float size = 0;
    Weight weight = Weight::Heavy;
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrink = false;
    bool richText = false;
    float lineSpacing = 1;
    float outline = 0;
};

}  // namespace tumbra
