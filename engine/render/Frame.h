#pragma once

#include <string>

namespace tumbra {

/// Draws the scene as the main camera sees it.
void DrawFrame();

/// Draws the scene as it is now, and returns it as the bytes of a PNG file.
std::string CaptureScreenPng();

}  // namespace tumbra
