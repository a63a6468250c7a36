#pragma once

#include "platform/Renderer.h"
#include "platform/sdl/Sdl.h"

namespace tumbra::platform {

Bitmap BlankBitmap(int width, int height);
/// The bytes from one row to the next.
int PitchOf(const Bitmap& bitmap);
/// A surface that shares the bitmap's pixels and must not outlive them.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

/// Transparent pixels beside a shape take its colour, so that filtering draws no dark fringe.
std::optional<Bitmap> BitmapFromSvg(std::string_view svg, int width, int height);
std::optional<Bitmap> BitmapFromImage(std::string_view pngOrJpeg);
std::string PngFromBitmap(const Bitmap& bitmap);

}  // namespace tumbra::platform
