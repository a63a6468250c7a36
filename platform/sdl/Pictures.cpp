/*
 * Converts between bitmaps and SVG, PNG or JPEG data by way of SDL surfaces. An SVG is first
 * rewritten to the wanted size, then rasterised, copied into a bitmap and given colour around its
 * edges; an image is decoded and copied at its own size. Input that cannot be read gives an empty
 * result, while a failure to make a surface over a bitmap or to encode throws.
 */
#include "platform/sdl/Pictures.h"

#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace tumbra::platform {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

Stream StreamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// Copies the top left of a surface into a bitmap of the given size.
std::optional<Bitmap> ToBitmap(SDL_Surface& surface, int width, int height) {
    Bitmap bitmap = BlankBitmap(width, height);
    // Blending would multiply the colours by their alpha on the blank bitmap and darken soft
    // edges; this copies all four channels as they are.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    // The temporary surface writes straight into the bitmap's pixels, and the blit converts from
    // whatever pixel format the source has.
    if (SDL_BlitSurface(&surface, nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

/// The rasteriser keeps a picture's proportions, so the document itself is stretched to the size.
std::optional<std::string> Stretched(std::string_view svg, int width, int height) {
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) return std::nullopt;
    pugi::xml_node root = document.child("svg");
    if (!root) return std::nullopt;

    // Removing the attribute first keeps a document that already has it from ending up with two.
    const auto set = [&](const char* name, const std::string& value) {
        root.remove_attribute(name);
        root.append_attribute(name) = value.c_str();
    };
    // The old size must be read before it is replaced below, since it becomes the coordinate
    // range. A 20 by 10 document wanted at 40 by 40 gets the viewBox 0 0 20 10, and is then
    // stretched 2 times across and 4 times down.
    if (!root.attribute("viewBox")) {
        set("viewBox", fmt::format("0 0 {} {}", root.attribute("width").as_float(),
                                   root.attribute("height").as_float()));
    }
    set("width", std::to_string(width));
    set("height", std::to_string(height));
    set("preserveAspectRatio", "none");

    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Spreads colour one pixel into the transparent surroundings: along the rows, then along the columns.
void BleedColor(Bitmap& bitmap) {
    Rgba* const pixels = bitmap.pixels.data();
    const auto width = static_cast<std::size_t>(bitmap.width);
    const std::size_t count = bitmap.pixels.size();

    std::vector<std::size_t> coloured;
    // Only fully transparent pixels are changed, and their alpha stays 0, so the visible picture
    // is the same. The result tells whether the pixel took the colour.
    const auto bleed = [pixels](std::size_t from, std::size_t to) {
        if (pixels[to].a != 0) return false;
        pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
        return true;
    };
    // The two tests leave out the row above the first and the row below the last; the first also
    // keeps the unsigned index from wrapping.
    const auto bleedUpAndDown = [&](std::size_t from) {
        if (from >= width) bleed(from, from - width);
        if (from + width < count) bleed(from, from + width);
    };
    for (std::size_t row = 0; row < count; row += width) {
        for (std::size_t at = row; at < row + width; ++at) {
            // Pixels coloured during this scan still have alpha 0 and are skipped here, so the
            // colour does not run on along the row.
            if (pixels[at].a == 0) continue;
            if (at > row && bleed(at, at - 1)) coloured.push_back(at - 1);
            if (at + 1 < row + width && bleed(at, at + 1)) coloured.push_back(at + 1);
            bleedUpAndDown(at);
        }
    }
    // This second pass reaches the corners. In a 3 by 3 bitmap with only pixel 4 visible, the scan
    // colours 1, 3, 5 and 7; then 3 colours 0 and 6, and 5 colours 2 and 8.
    for (const std::size_t at : coloured) {
        bleedUpAndDown(at);
    }
}

}  // namespace

Bitmap BlankBitmap(int width, int height) {
    // Both sides are widened before multiplying, as the product of two large ones could overflow
    // an int.
    return {width, height,
            std::vector<Rgba>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
}

int PitchOf(const Bitmap& bitmap) {
    // Rows follow one another without padding, so a width of 3 gives 12 bytes.
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    constexpr int kBitsPerPixel = 32;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): SDL only reads the pixels of such a surface.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()),
                                                                   bitmap.width, bitmap.height, kBitsPerPixel,
                                                                   PitchOf(bitmap), SDL_PIXELFORMAT_RGBA32));
    if (!surface) ThrowSdlError("cannot create a surface");
    return surface;
}

std::optional<Bitmap> BitmapFromSvg(std::string_view svg, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const std::optional<std::string> stretched = Stretched(svg, width, height);
    if (!stretched) return std::nullopt;
    const SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(StreamOver(*stretched).get()));
    if (!surface) return std::nullopt;

    std::optional<Bitmap> bitmap = ToBitmap(*surface, width, height);
    if (bitmap) BleedColor(*bitmap);
    return bitmap;
}

std::optional<Bitmap> BitmapFromImage(std::string_view pngOrJpeg) {
    const Stream stream = StreamOver(pngOrJpeg);
    // Both probes return the stream to where it started, so the load below reads from the first
    // byte. Other formats are refused even if SDL_image could decode them.
    if (!stream || !(IMG_isPNG(stream.get()) != 0 || IMG_isJPG(stream.get()) != 0)) return std::nullopt;
    // SDL_FALSE leaves closing to the stream's owner, which would otherwise close it a second
    // time.
    const SdlPtr<SDL_Surface> surface(IMG_Load_RW(stream.get(), SDL_FALSE));
    return surface ? ToBitmap(*surface, surface->w, surface->h) : std::nullopt;
}

std::string PngFromBitmap(const Bitmap& bitmap) {
    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    // SDL expects the number of items written, not of bytes; a smaller number than it asked for
    // would count as an error.
    sink.write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    // The sink has no close function, so SDL must not be told to close it.
    if (IMG_SavePNG_RW(SurfaceOver(bitmap).get(), &sink, SDL_FALSE) != 0)
        ThrowSdlError("cannot encode a PNG");
    return png;
}

}  // namespace tumbra::platform
