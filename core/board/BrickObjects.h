#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Handle.h"

// A brick on the board is an object that is tagged "Brick" and named by its id.

namespace tumbra {

class Object;

inline constexpr std::string_view kBrickTag = "Brick";
/// The hidden copies of the next row, and its marks under the board.
inline constexpr std::string_view kNextBrickTag = "NextBrick";

Handle<Object> FindBrickObject(int brickId);
/// Nothing for an object whose name is no whole number.
std::optional<int> BrickIdOf(const Object& object);

/// Destroys the brick's object and forgets its feature. Its cells are the caller's to clear.
void DiscardBrick(int brickId);
/// Destroys every brick's object at once, and leaves the matrix and the features alone.
void DestroyBrickObjects();

}  // namespace tumbra
