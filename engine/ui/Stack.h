#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

enum class StackDirection { Down, Right };
TUMBRA_ENUM_NAMES(StackDirection, Down, Right)

/// Lines up the active children from the top or the left, by their unscaled sizes. Across the line a child
/// keeps its own place; the columns of a grid are centred. Children are placed only when their set or a size
/// changes, so in between they can be tweened.
class Stack : public Component {
public:
    static void Describe(Describer& type);

    /// Happens by itself late in every frame; call it to read the new places at once.
    void Arrange();

    StackDirection direction = StackDirection::Down;
    int columns = 1;  ///< More than one make a grid that grows downward.
    Vec2 spacing{0};
    Vec2 padding{0};
    bool resize = false;  ///< The object takes the length of the line.

private:
    struct Measure {
        std::uint64_t serial;
        Vec2 size;
        bool operator==(const Measure&) const = default;
    };

    void OnStart() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    std::vector<Measure> MeasureAll(std::span<Object* const> items) const;
    void Place(std::span<Object* const> items);
    void CenterColumns(std::span<Object* const> items) const;

    std::vector<Measure> arranged_;
};

}  // namespace tumbra
