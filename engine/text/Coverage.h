#pragma once

#include <cstdint>
#include <vector>

namespace tumbra {

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    /// The shape with a round-cornered border of so many pixels, and a clear pixel around that.
    Coverage Grown(float radius) const;
    /// Nothing is covered outside the pixels.
    std::uint8_t At(int x, int y) const;

    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

}  // namespace tumbra
