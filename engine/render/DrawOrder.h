#pragma once

#include <compare>

namespace tumbra {

class Layer;
class Object;

/// Where a layer, or a graphic outside any, stands among the others. The greater is drawn later.
struct DrawRank {
    /// `layer` is the object's own, or null.
    static DrawRank Of(const Object& object, const Layer* layer);

    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison has no literal zero to replace.
    auto operator<=>(const DrawRank&) const = default;

    int sortOrder = 0;
    float nearness = 0;
};

/// The object's own layer, when it has one that is enabled.
const Layer* LayerOn(const Object& object);

}  // namespace tumbra
