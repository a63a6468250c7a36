#pragma once

#include <cstddef>
#include <optional>

namespace tumbra {

class Picture;

/// The levels take turns among this many backdrops.
inline constexpr std::size_t kBackdropCount = 5;

/// The backdrop of a level, from 0.
std::size_t BackdropOfLevel(int level);
/// The backdrop whose sky this is, by its name, "bg_1" to "bg_5" or winter's "winter_bg_1" to "winter_bg_5";
/// nothing for any other picture.
std::optional<std::size_t> BackdropOfSky(const Picture& sky);

}  // namespace tumbra
