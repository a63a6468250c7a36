/*
 * Places children one after another, in a line or in rows, and remembers the sizes it did this
 * for. Arrange settles nested stacks first, then compares a fresh measurement with the stored one
 * and stops if they agree. Otherwise Place works along the line, CenterColumns sets the other axis
 * of a grid, and the result is measured again.
 */
#include "engine/ui/Stack.h"

#include <algorithm>

#include "engine/scene/Describer.h"
#include "engine/ui/ActiveChildren.h"

namespace tumbra {
namespace {

float Largest(std::span<Object* const> items, int axis) {
    float largest = 0;
    for (const Object* item : items) {
        largest = std::max(largest, item->Size()[axis]);
    }
    return largest;
}

void CenterAt(Object& item, int axis, float center) {
    Vec3 position = item.LocalPosition();
    // Subtracting the centre of the item's own rectangle makes this work wherever its origin lies.
    position[axis] = center - item.LocalRect().Center()[axis];
    item.SetLocalPosition(position);
}

}  // namespace

TUMBRA_COMPONENT(Stack);

void Stack::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("direction", &Stack::direction)
        .Field("columns", &Stack::columns)
        .Field("resize", &Stack::resize);
    type.Field("spacing", &Stack::spacing).Field("padding", &Stack::padding);
}

void Stack::Arrange() {
    const std::vector<Object*> items = ActiveChildren(Owner());
    for (const Object* item : items) {
        // An inner stack may resize itself, and its size counts in the measurement below.
        if (const Handle<Stack> inner = item->Find<Stack>(); inner && inner->IsEnabled()) inner->Arrange();
    }
    if (MeasureAll(items) == arranged_) return;
    Place(items);
    if (columns > 1) CenterColumns(items);
    // Measured anew because Place may have resized the owner; the earlier measurement would differ
    // in the next frame and undo a tween.
    arranged_ = MeasureAll(items);
}

std::vector<Stack::Measure> Stack::MeasureAll(std::span<Object* const> items) const {
    // The owner's entry keeps the list from being empty, so the first comparison with arranged_
    // fails and the children get placed.
    std::vector<Measure> measures{{Owner().Serial(), Owner().Size()}};
    for (const Object* item : items) {
        measures.push_back({item->Serial(), item->Size()});
    }
    return measures;
}

void Stack::Place(std::span<Object* const> items) {
    const int axis = direction == StackDirection::Right && columns <= 1 ? 0 : 1;
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));

    std::vector<float> centers;  // Of each row, from the edge at which the line begins.
    float length = padding[axis];
    for (std::size_t first = 0; first < items.size(); first += perRow) {
        if (first > 0) length += spacing[axis];
        // The last row may be short: five items in three columns leave two for it.
        const float extent = Largest(items.subspan(first, std::min(perRow, items.size() - first)), axis);
        centers.push_back(length + extent / 2);
        // Heights of 40 and 60 with spacing 10 and padding 5 give centres at 25 and 85, and a
        // length of 120 with the closing padding.
        length += extent;
    }
    if (resize) {
        Vec2 size = Owner().Size();
        size[axis] = length + padding[axis];
        Owner().SetSize(size);
    }

    // Read after the resize, which can move the edges.
    const Rect area = Owner().LocalRect();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float center = centers[i / perRow];
        CenterAt(*items[i], axis, axis == 0 ? area.min.x + center : area.max.y - center);
    }
}

void Stack::CenterColumns(std::span<Object* const> items) const {
    // The widest item sets the pitch for all columns. Three columns of width 100 with spacing 10
    // stand at -110, 0 and 110 from the middle; a short last row fills from the left.
    const float pitch = Largest(items, 0) + spacing.x;
    const float first = Owner().LocalRect().Center().x - pitch * static_cast<float>(columns - 1) / 2;
    int index = 0;
    for (Object* item : items) {
        CenterAt(*item, 0, first + pitch * static_cast<float>(index++ % columns));
    }
}

}  // namespace tumbra
