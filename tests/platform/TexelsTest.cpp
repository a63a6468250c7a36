#include <gtest/gtest.h>

#include "platform/Renderer.h"

namespace tumbra::platform {
namespace {

/// A row of pixels of these alphas, each repeated so many times.
Bitmap Rows(int height, std::initializer_list<std::pair<int, std::uint8_t>> runs) {
    Bitmap bitmap{0, height};
    std::vector<Rgba> row;
    for (const auto& [count, alpha] : runs)
        row.insert(row.end(), count, Rgba{9, 9, 9, alpha});
    bitmap.width = static_cast<int>(row.size());
    for (int line = 0; line < height; ++line)
        bitmap.pixels.insert(bitmap.pixels.end(), row.begin(), row.end());
    return bitmap;
}

TEST(Texels, AlphasTellWhereAPictureIsOpaqueOrClearAcrossWordsAndAfterUpdates) {
    TexelAlphas alphas(150, 3);
    EXPECT_TRUE(alphas.AreClear({0, 0, 150, 3}));
    // Opaque, half and clear, lying across the 64th column.
    alphas.Update(30, 1, Rows(2, {{40, 255}, {20, 128}, {40, 0}}));
    // Opaque over the middle: the half there goes, and so does the clear beside it.
    alphas.Update(66, 1, Rows(2, {{30, 255}}));
    struct Probe {
        PixelRect texels;
        bool isOpaque;
        bool isClear;
    };
    const Probe probes[] = {
        {{30, 1, 36, 2}, true, false},  {{29, 1, 37, 2}, false, false},  {{66, 1, 30, 2}, true, false},
        {{96, 1, 34, 2}, false, true},  {{95, 1, 35, 2}, false, false},  {{0, 0, 150, 1}, false, true},
        {{30, 0, 36, 2}, false, false}, {{140, 0, 20, 1}, false, false}, {{0, 0, 0, 0}, false, false},
    };
    for (const auto& [texels, isOpaque, isClear] : probes) {
        SCOPED_TRACE(testing::Message()
                     << texels.x << "," << texels.y << " " << texels.width << "x" << texels.height);
        EXPECT_EQ(alphas.AreOpaque(texels), isOpaque);
        EXPECT_EQ(alphas.AreClear(texels), isClear);
    }
}

TEST(Texels, VersionsChangeOnlyWhereAPictureWasUpdated) {
    TexelVersions versions(300, 300, 1);
    versions.Update({130, 10, 5, 5}, 7);
    EXPECT_EQ(versions.Within({0, 0, 60, 300}), 1U);
    EXPECT_EQ(versions.Within({200, 0, 100, 100}), 1U);
    EXPECT_EQ(versions.Within({120, 0, 20, 20}), 7U);
    EXPECT_EQ(versions.Within({0, 0, 300, 300}), 7U);
}

}  // namespace
}  // namespace tumbra::platform
