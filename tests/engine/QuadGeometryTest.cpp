#include <gtest/gtest.h>

#include "engine/render/QuadGeometry.h"

namespace tumbra {
namespace {

struct Page final : platform::Texture {
    using Texture::Texture;
    void Write(int, int, const platform::Bitmap&) override {}
};

/// An upright quad from (left, top), its texture wholly across it.
std::array<platform::Vertex, 4> Quad(float left, float top, float width, float height) {
    return {{{left, top, {}, 0, 0},
             {left + width, top, {}, 1, 0},
             {left + width, top + height, {}, 1, 1},
             {left, top + height, {}, 0, 1}}};
}

TEST(QuadGeometry, TheTexelsUnderAPixelStayOnTheQuadHoweverFarItIsStretched) {
    const Page page(64, 64);
    struct Case {
        const char* name;
        std::array<platform::Vertex, 4> corners;
        platform::PixelRect pixels;
        platform::PixelRect texels;
    };
    const Case cases[] = {
        // Two pixels a texel: the left half of the texture, and a texel more each way for filtering.
        {"at twice its size", Quad(0, 0, 128, 128), {0, 0, 64, 128}, {0, 0, 34, 64}},
        // A hair high, a tile takes billions of texels, past what an int holds.
        {"all but flat", Quad(0, 0.5f, 3000, 5e-7f), {0, 0, 32, 32}, {0, 0, 2, 64}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::optional<TextureMap> map = MapOf(each.corners, page, 1);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->TexelsUnder(each.pixels), each.texels);
    }
}

}  // namespace
}  // namespace tumbra
