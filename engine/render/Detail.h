#pragma once

namespace tumbra {

// Art and glyphs are rasterised at a few levels of detail, so that an animated scale reuses them. Level 0 is
// exact for what is drawn at its natural size in a canvas, and two levels up double the resolution.

/// The level for something that takes this many screen pixels per canvas unit of its natural size.
int DetailLevelFor(float pixelsPerUnit);
/// The pixels per canvas unit that a level is rasterised with.
float DensityOf(int level);

}  // namespace tumbra
