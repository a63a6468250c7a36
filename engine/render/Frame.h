#pragma once

#include <string>

namespace tumbra {

struct Rect;

/// Draws the scene as the main camera sees it.
void DrawFrame();

/// Draws the scene as it is now, and returns it as the bytes of a PNG file.
std::string CaptureScreenPng();
/// The same for a rectangle of the world, as far as it is on the screen.
std::string CaptureAreaPng(const Rect& area);

}  // namespace tumbra
