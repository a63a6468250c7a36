/*
 * Draws and decodes small pictures with the host's renderer and compares single pixels as four
 * channels. The drawing tests paint white textures tinted green over a blue ground, so a pixel's
 * colour tells whether a quad covered it, was added to it or missed it. The seam check is run a
 * second time on a software renderer, chosen through an environment variable that is put back
 * afterwards.
 */
#include <cstdlib>

#include "platform/sdl/OffscreenRenderer.h"
#include "tests/support/HostTest.h"

namespace tumbra::platform {
namespace {

using RendererTest = HostTest;
using Channels = std::array<int, 4>;

constexpr std::string_view kRedSquare =
    R"(<svg width="4" height="4"><rect x="1" y="1" width="2" height="2" fill="#f00"/></svg>)";

Channels At(const Bitmap& bitmap, int x, int y) {
    // Pixels lie row by row. Only the final index is checked by at(), so an x beyond the width
    // would read from the next row.
    const Rgba pixel = bitmap.pixels.at(static_cast<std::size_t>(y) * bitmap.width + x);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

TEST_F(RendererTest, AnSvgFillsTheSizeAskedForAndBleedsItsColour) {
    // The 4 x 4 picture is stretched by 10 across and by 2 down, so the square from 1 to 3 covers
    // x 10 to 29 and y 2 to 5.
    const Bitmap bitmap = host.renderer.RasterizeSvg(kRedSquare, 40, 8).value();
    EXPECT_EQ(At(bitmap, 10, 2), (Channels{255, 0, 0, 255}));
    EXPECT_EQ(At(bitmap, 29, 5), (Channels{255, 0, 0, 255}));
    // Just outside the square the pixel is clear but still red, so that filtering at the edge does
    // not mix in another colour.
    EXPECT_EQ(At(bitmap, 30, 6), (Channels{255, 0, 0, 0}));
    EXPECT_EQ(At(bitmap, 9, 1), (Channels{255, 0, 0, 0}));
    EXPECT_FALSE(host.renderer.RasterizeSvg("<svg", 8, 8));
}

TEST_F(RendererTest, APngComesBackAsItWentAndOtherBytesAreRefused) {
    // The low channels at half alpha would not survive a round trip through premultiplied values:
    // 1 * 128 / 255 has to be rounded.
    const Bitmap bitmap{2, 1, {{1, 2, 3, 128}, {250, 0, 9, 255}}};
    const std::string png = host.renderer.EncodePng(bitmap);
    EXPECT_EQ(At(host.renderer.DecodeImage(png).value(), 0, 0), (Channels{1, 2, 3, 128}));
    // Refused are no bytes at all, a picture in another format, and a PNG cut off at 30 bytes,
    // inside its header chunk.
    for (const std::string_view bytes :
         {std::string_view(), kRedSquare, std::string_view(png).substr(0, 30)}) {
        EXPECT_FALSE(host.renderer.DecodeImage(bytes));
    }
}

TEST_F(RendererTest, DrawsTintedWithinTheClip) {
    host.SetScreenSize(8, 8);
    const std::unique_ptr<Texture> texture = host.renderer.CreateTexture(8, 8);
    texture->Update(0, 0, {8, 8, std::vector(64, Rgba{255, 255, 255, 255})});
    constexpr Rgba kGreen{0, 255, 0, 255};
    const Vertex corners[] = {
        {0, 0, kGreen, 0, 0}, {8, 0, kGreen, 1, 0}, {8, 8, kGreen, 1, 1}, {0, 8, kGreen, 0, 1}};
    const int indices[] = {0, 1, 2, 0, 2, 3};

    host.renderer.BeginFrame(true);
    host.renderer.Fill({0, 0, 8, 8}, {0, 0, 255, 255});
    host.renderer.Draw(*texture, Blend::Alpha, PixelRect{0, 0, 4, 4}, corners, indices);
    // Adding green to the blue ground gives 0, 255, 255, where alpha blending would leave pure
    // green.
    host.renderer.Draw(*texture, Blend::Add, PixelRect{4, 0, 4, 4}, corners, indices);
    // An empty clip draws nothing, unlike no clip at all; pixel (1, 6) would otherwise turn green.
    host.renderer.Draw(*texture, Blend::Alpha, PixelRect{0, 0, 0, 0}, corners, indices);
    const Bitmap frame = host.renderer.ReadPixels();
    EXPECT_EQ(At(frame, 1, 1), (Channels{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 6, 1), (Channels{0, 255, 255, 255}));
    EXPECT_EQ(At(frame, 1, 6), (Channels{0, 0, 255, 255}));
}

/// Draws two quads whose shared edge is a hair's breadth off a pixel boundary, as a nine-slice's parts often
/// are, and gives the colour of the pixel just left of that edge.
Channels ColourAtASeam(SdlRenderer& renderer) {
    const std::unique_ptr<Texture> texture = renderer.CreateTexture(8, 8);
    texture->Update(0, 0, {8, 8, std::vector(64, Rgba{255, 255, 255, 255})});
    constexpr Rgba kGreen{0, 255, 0, 255};
    // The quads end at 3.9999 and begin at 4.0001. Any gap would let the blue ground through at
    // pixel 3.
    const Vertex corners[] = {{0, 0, kGreen, 0, 0}, {3.9999f, 0, kGreen, 1, 0}, {3.9999f, 8, kGreen, 1, 1},
                              {0, 8, kGreen, 0, 1}, {4.0001f, 0, kGreen, 0, 0}, {8, 0, kGreen, 1, 0},
                              {8, 8, kGreen, 1, 1}, {4.0001f, 8, kGreen, 0, 1}};
    const int indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    renderer.BeginFrame(true);
    renderer.Fill({0, 0, 8, 8}, {0, 0, 255, 255});
    renderer.Draw(*texture, Blend::Alpha, std::nullopt, corners, indices);
    return At(renderer.ReadPixels(), 3, 4);
}

TEST_F(RendererTest, PartsThatMeetLeaveNoGapAlsoInSoftware) {
    host.SetScreenSize(8, 8);
    EXPECT_EQ(ColourAtASeam(host.renderer), (Channels{0, 255, 0, 255}));

    const char* wanted = std::getenv("SDL_RENDER_DRIVER");
    // Held as a string of its own, because setenv may invalidate the pointer that getenv returned.
    const std::string before = wanted ? wanted : "";
    // Must come before the renderer is made, since SDL picks its driver at that moment.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    OffscreenRenderer software(8, 8);
    const Channels seam = ColourAtASeam(software);
    // Restored before the check, so the variable is back for later tests whatever the result.
    wanted ? setenv("SDL_RENDER_DRIVER", before.c_str(), 1) : unsetenv("SDL_RENDER_DRIVER");
    EXPECT_EQ(seam, (Channels{0, 255, 0, 255}));
}

}  // namespace
}  // namespace tumbra::platform
