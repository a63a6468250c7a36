/*
 * Turns a level into one of five repeating backdrops, and a sky's name back into such an index.
 */
#include "hud/LevelBackdrop.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/render/Picture.h"

namespace tumbra {

std::size_t BackdropOfLevel(int level) {
    // Levels 1, 5 and 6 give 0, 4 and 0; the clamp keeps a negative number out of the unsigned
    // cast.
    return static_cast<std::size_t>(std::max(level - 1, 0)) % kBackdropCount;
}

std::optional<std::size_t> BackdropOfSky(const Picture& sky) {
    for (std::size_t backdrop = 0; backdrop < kBackdropCount; ++backdrop) {
        const std::string name = fmt::format("bg_{}", backdrop + 1);
        if (sky.Name() == name || sky.Name() == "winter_" + name) return backdrop;
    }
    return std::nullopt;
}

}  // namespace tumbra
