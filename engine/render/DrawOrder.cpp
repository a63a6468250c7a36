#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

/// The object that is sorted in this one's stead: its nearest layer, or else itself.
const Object& SortedAs(const Object& object) {
    for (const Object* step = &object; step; step = step->Parent().Get()) {
        if (LayerOn(*step)) return *step;
    }
    return object;
}

/// The sibling indices from the root down, which compare in tree order.
std::vector<std::size_t> TreePlace(const Object& object) {
    std::vector<std::size_t> place;
    for (const Object* step = &object; step; step = step->Parent().Get()) {
        place.push_back(step->SiblingIndex());
    }
    std::ranges::reverse(place);
    return place;
}

}  // namespace

DrawRank DrawRank::Of(const Object& object, const Layer* layer) {
    return {layer ? layer->sortOrder : 0, -object.Position().z};
}

const Layer* LayerOn(const Object& object) {
    const Layer* layer = object.Find<Layer>().Get();
    return layer && layer->IsEnabled() ? layer : nullptr;
}

bool IsDrawnOver(const Object& a, const Object& b) {
    const Object& sortedA = SortedAs(a);
    const Object& sortedB = SortedAs(b);
    if (&sortedA == &sortedB) return TreePlace(a) > TreePlace(b);
    const DrawRank rankA = DrawRank::Of(sortedA, LayerOn(sortedA));
    const DrawRank rankB = DrawRank::Of(sortedB, LayerOn(sortedB));
    return rankA != rankB ? rankA > rankB : TreePlace(sortedA) > TreePlace(sortedB);
}

}  // namespace tumbra
