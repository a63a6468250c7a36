#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Atlas.h"

namespace tumbra {

/// The borders of a nine-slice, in the picture's natural units.
struct Slices {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.
};

/// What all copies of a `Picture` share: where its pixels come from, and where on the atlas they are.
class PictureSource {
public:
    /// Reads the size and the slices of a piece of art. Throws `DataError`.
    explicit PictureSource(std::string path);
    explicit PictureSource(platform::Bitmap bitmap);

    const std::string& Path() const { return path_; }
    Vec2 Size() const { return size_; }
    const std::optional<Slices>& NineSlice() const { return slices_; }

    /// The picture at a resolution that suits so many screen pixels per natural unit, made on first use. Art
    /// that cannot be rasterised throws `DataError` once, and has no texture after that. While a
    /// `RasterBatch` gathers, art still to be made is noted there instead, and has no texture for now.
    const AtlasRegion& RegionFor(float pixelsPerUnit);

    /// What rasterising the art at one level takes. `Run` may be called on any thread, and gives nothing,
    /// rather than throwing, for art that cannot be rasterised.
    struct RasterJob {
        std::string svg;
        int width = 0;
        int height = 0;

        std::optional<platform::Bitmap> Run(platform::Renderer& renderer) const;
    };
    /// Only for art from a path. Throws `DataError`.
    RasterJob JobFor(int level) const;
    /// Puts what a job made on the atlas. Throws `DataError` for nothing, and the level has no texture then.
    void Place(int level, std::optional<platform::Bitmap> bitmap);
    /// Whether the level is on the atlas; that counts as a use.
    bool Has(int level);

private:
    int LevelFor(float pixelsPerUnit) const;
    /// A level without texture, as it stays when making it fails: until the atlas's pages are emptied, so
    /// that the failure is reported once.
    AtlasRegion& EmptyLevel(int level);
    AtlasRegion Placed(std::optional<platform::Bitmap> bitmap) const;

    std::string path_;
    platform::Bitmap bitmap_;  ///< In place of a path.
    Vec2 size_{0};
    std::optional<Slices> slices_;
    std::map<int, AtlasRegion> levels_;  ///< Each asked with `Atlas::Holds` before use.
};

}  // namespace tumbra
