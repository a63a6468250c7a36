/*
 * Turns one piece of art into atlas regions, one for each level of detail asked for. A request
 * picks a level, then returns its region, notes it in the `RasterBatch`, or rasterises it on the
 * spot. The batch goes the same way in steps: `JobFor` reads the file, `Run` makes the pixels and
 * `Place` puts them on the atlas. Bitmaps skip all this and use level 0 only.
 */
#include "engine/render/PictureSource.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/data/Fields.h"
#include "engine/render/Detail.h"
#include "engine/render/RasterBatch.h"
#include "platform/Resources.h"

namespace tumbra {
namespace {

constexpr float kLongestSide = 4096;
/// Art that is blown up beyond this share of the screen is soft (skies, glows, rays) and gains no detail.
constexpr float kLargestEnlargement = 0.6f;
/// Above this share of the screen a picture is too costly to be rasterised at every level.
constexpr float kCostlyArea = 0.1f;

std::string FileOf(std::string_view path) {
    return fmt::format("Art/{}.svg", path);
}

std::string ReadArt(std::string_view path) {
    std::optional<std::string> svg = Service<platform::Resources>().Read(FileOf(path));
    if (!svg) throw DataError(fmt::format("there is no picture \"{}\"", FileOf(path)));
    return std::move(*svg);
}

}  // namespace

PictureSource::PictureSource(std::string path) : path_(std::move(path)) {
    std::string svg = ReadArt(path_);
    // Parsed in place, the document points into `svg`, which must therefore outlive it and stay
    // unchanged.
    pugi::xml_document document;
    const bool isXml = document.load_buffer_inplace(svg.data(), svg.size());
    const pugi::xml_node root = document.child("svg");
    size_ = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (!isXml || !(size_.x > 0 && size_.y > 0)) {
        throw DataError(fmt::format("\"{}\" is no SVG with a width and a height", FileOf(path_)));
    }
    if (const pugi::xml_attribute slice = root.attribute("data-slice")) {
        const std::vector<float> borders = ParseNumbers(slice.value(), 4, 4);
        // The attribute runs left, top, right, bottom: "10 20 30 40" gives a low of {10, 40} and a
        // high of {30, 20}.
        slices_ = Slices{.low = {borders[0], borders[3]}, .high = {borders[2], borders[1]}};
    }
}

PictureSource::PictureSource(platform::Bitmap bitmap)
    : bitmap_(std::move(bitmap)), size_(bitmap_.width, bitmap_.height) {}

bool PictureSource::Has(int level) {
    const auto known = levels_.find(level);
    if (known == levels_.end()) return false;
    if (Single<Atlas>().Holds(known->second)) return true;
    levels_.erase(known);
    return false;
}

const AtlasRegion& PictureSource::RegionFor(float pixelsPerUnit) {
    static const AtlasRegion kNone;
    const int level = path_.empty() ? 0 : LevelFor(pixelsPerUnit);
    RasterBatch& batch = Single<RasterBatch>();
    // Asked before `Has`, so that a drawing ahead names art already on the atlas too, and it can
    // be held there.
    if (batch.IsGatheringAhead() && !path_.empty()) {
        batch.Note(*this, level);
        return kNone;
    }
    if (Has(level)) return levels_.at(level);
    if (batch.IsGathering() && !path_.empty()) {
        batch.Note(*this, level);
        return kNone;
    }
    // The empty region is stored first: if `Placed` throws, it stays as the record of the failure.
    AtlasRegion& region = EmptyLevel(level);
    region = path_.empty() ? Single<Atlas>().AddReleasable(bitmap_)
                           : Placed(JobFor(level).Run(Service<platform::Renderer>()));
    return region;
}

int PictureSource::LevelFor(float pixelsPerUnit) const {
    const auto screensAt = [this](int level) {
        const Vec2 share = size_ * DensityOf(level) / Screen::Size();
        return share.x * share.y;
    };
    int level = DetailLevelFor(pixelsPerUnit);
    // Costly pictures are moved to even levels, so fewer versions of them are made. At half the
    // screen each way a picture covers 0.25 of it, over 0.1, so level 3 becomes 4; if it covers
    // 0.8 each way there, 0.64 is over 0.6 and the loop below takes it back to 3.
    if (level % 2 != 0 && screensAt(level) > kCostlyArea) ++level;
    while (level > 0 && screensAt(level) > kLargestEnlargement) {
        --level;
    }
    return level;
}

std::optional<platform::Bitmap> PictureSource::RasterJob::Run(platform::Renderer& renderer) const {
    try {
        return renderer.RasterizeSvg(svg, width, height);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

PictureSource::RasterJob PictureSource::JobFor(int level) const {
    const float density = std::min(DensityOf(level), kLongestSide / std::max(size_.x, size_.y));
    // Art of 16384 by 1 at density 1 is held to a density of 0.25, which gives 4096 by 0.25; the
    // short side rounds to 0 and is raised to 1.
    const Vec2 pixels = glm::max(glm::round(size_ * density), Vec2(1));
    return {ReadArt(path_), static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

void PictureSource::Place(int level, std::optional<platform::Bitmap> bitmap) {
    AtlasRegion& region = EmptyLevel(level);
    region = Placed(std::move(bitmap));
}

AtlasRegion& PictureSource::EmptyLevel(int level) {
    AtlasRegion& region = levels_[level];
    region = {.generation = Single<Atlas>().Generation()};
    return region;
}

AtlasRegion PictureSource::Placed(std::optional<platform::Bitmap> bitmap) const {
    if (!bitmap) throw DataError(fmt::format("\"{}\" cannot be rasterised", FileOf(path_)));
    return Single<Atlas>().AddReleasable(*bitmap);
}

}  // namespace tumbra
