#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct Rect;

/// Draws the scene as the main camera sees it: only the parts of the screen whose drawing changed, or none.
void DrawFrame();

/// How the frames have been drawn.
struct Redraws {
    std::int64_t whole = 0;
    std::int64_t inParts = 0;
    std::int64_t unchanged = 0;
    /// While checking: the frames, and their pixels, that differ from the frame drawn whole.
    std::int64_t wrongFrames = 0;
    std::int64_t wrongPixels = 0;
};
const Redraws& CountedRedraws();
/// While on, each frame is also drawn whole, aside, and compared with what it has kept, which is slow.
void CheckRedraws(bool on);

/// Draws the scene as it is now, and returns it as the bytes of a PNG file.
std::string CaptureScreenPng();
/// The same for a rectangle of the world, as far as it is on the screen.
std::string CaptureAreaPng(const Rect& area);

}  // namespace tumbra
