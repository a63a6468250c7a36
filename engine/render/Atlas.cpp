/*
 * Packs bitmaps into shared texture pages, gives large ones textures of their own, and frees them
 * when they outgrow a pixel budget. Adding returns a region that points into a texture the atlas
 * owns, so a holder must ask Holds before using a kept region and add the bitmap again if it is
 * gone. Page regions and lone ones that are not releasable expire together when the generation
 * changes; releasable ones are tracked by id and go one by one. Tidy counts the frames and decides
 * what to free.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

using platform::Bitmap;
using platform::PixelRect;

constexpr int kPageSide = 2048;
// Shelf heights are rounded up to a multiple of this, so that bitmaps of nearly the same height
// can share a shelf.
constexpr int kShelfStep = 8;
/// Anything larger would crowd a page, and gets a texture of its own.
constexpr int kLargestSharedArea = 400 * 400;
constexpr int kLargestSharedSide = 1024;

/// The budget is counted in screenfuls of pixels, since all art grows with the screen.
constexpr float kBudgetInScreens = 9;
constexpr float kSmallestBudget = 6e6f;
constexpr float kShareKeptAcrossScenes = 0.4f;
/// A releasable picture drawn within this many frames stays, so that one shown now and then is not made anew.
constexpr std::int64_t kFramesKeptUndrawn = 30;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    rimmed.pixels.reserve(static_cast<std::size_t>(rimmed.width) * rimmed.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        // Rows -1 and `height` are clamped to the first and last row, so a bitmap of 2 by 1
        // becomes 4 by 3. The bitmap must not be empty.
        const auto row =
            bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.height - 1)} * bitmap.width;
        rimmed.pixels.push_back(row[0]);
        rimmed.pixels.insert(rimmed.pixels.end(), row, row + bitmap.width);
        rimmed.pixels.push_back(row[bitmap.width - 1]);
    }
    return rimmed;
}

}  // namespace

// Places a rectangle on the lowest shelf that takes it, or opens a new shelf. The width is not
// checked against a new shelf; IsAlone keeps shared bitmaps narrow enough.
std::optional<PixelRect> Atlas::Page::Reserve(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.usedWidth + width <= kPageSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int snugHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A height of 33 rounds to 40, and a shelf above 60 is then too tall for it. Such a shelf is
    // still used when the page has no room for a new one.
    const bool isWasteful = best == nullptr || best->height > snugHeight * 3 / 2;
    if (isWasteful && usedHeight + snugHeight <= kPageSide) {
        best = &shelves.emplace_back(Shelf{.top = usedHeight, .height = snugHeight});
        usedHeight += snugHeight;
    }
    if (!best) return std::nullopt;
    best->usedWidth += width;
    return PixelRect{best->usedWidth - width, best->top, width, height};
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    return AddAny(bitmap, false);
}

// Only a bitmap that gets its own texture becomes releasable by itself; a smaller one goes on a
// page and lives as long as that.
AtlasRegion Atlas::AddReleasable(const Bitmap& bitmap) {
    return AddAny(bitmap, true);
}

AtlasRegion Atlas::AddAny(const Bitmap& bitmap, bool isReleasable) {
    const int area = bitmap.width * bitmap.height;
    usedPixels_ += static_cast<float>(area);
    return IsAlone(bitmap.width, bitmap.height) ? AddAlone(bitmap, isReleasable) : AddToPage(bitmap);
}

bool Atlas::IsAlone(int width, int height) {
    // 500 by 300 is shared; 1100 by 10 is not, because of its side.
    return width * height > kLargestSharedArea || std::max(width, height) > kLargestSharedSide;
}

AtlasRegion Atlas::AddAlone(const Bitmap& bitmap, bool isReleasable) {
    Lone& lone = loneTextures_.emplace_back(Lone{
        .texture = Service<platform::Renderer>().CreateTexture(bitmap.width, bitmap.height),
        .pixels = static_cast<float>(bitmap.width * bitmap.height),
        .releasableId = isReleasable ? ++lastReleasableId_ : 0,
        .lastDrawn = frame_,
    });
    lone.texture->Update(0, 0, bitmap);
    return {lone.texture.get(),
            {Vec2(0), Vec2(1)},
            Vec2(bitmap.width, bitmap.height),
            lone.releasableId,
            generation_};
}

bool Atlas::Holds(const AtlasRegion& region) {
    // An id of 0 marks a region that lives and dies with its generation.
    if (region.releasableId == 0) return region.generation == generation_;
    const auto lone = std::ranges::find(loneTextures_, region.releasableId, &Lone::releasableId);
    if (lone == loneTextures_.end()) return false;
    // Asking counts as drawing: this is what keeps a releasable texture from being released as
    // undrawn.
    lone->lastDrawn = frame_;
    return true;
}

AtlasRegion Atlas::AddToPage(const Bitmap& bitmap) {
    const Bitmap rimmed = WithRim(bitmap);
    // Tries the pages in order and adds one when all are full. The loop ends because an empty page
    // has room for the largest shared bitmap and its rim.
    for (std::size_t index = 0;; ++index) {
        if (index == pages_.size()) {
            pages_.push_back({Service<platform::Renderer>().CreateTexture(kPageSide, kPageSide)});
        }
        Page& page = pages_[index];
        const std::optional<PixelRect> place = page.Reserve(rimmed.width, rimmed.height);
        if (!place) continue;
        page.texture->Update(place->x, place->y, rimmed);
        // Skips the rim, so the region covers just the bitmap itself.
        const Vec2 corner(place->x + 1, place->y + 1);
        const Vec2 size(bitmap.width, bitmap.height);
        pagePixels_ += size.x * size.y;
        return {page.texture.get(),
                {corner / Vec2(kPageSide), (corner + size) / Vec2(kPageSide)},
                size,
                0,
                generation_};
    }
}

AtlasRegion Atlas::White() {
    if (!white_) {
        white_ = Add({1, 1, {{255, 255, 255, 255}}});
        // A single point, because a software renderer loses a stretched texel when it clips it.
        white_->uv = {white_->uv.Center(), white_->uv.Center()};
    }
    return *white_;
}

void Atlas::Tidy() {
    // Zero after a clearing, so this takes what was in use at the first Tidy since then as the
    // need of one frame.
    if (firstFramePixels_ == 0) firstFramePixels_ = usedPixels_;
    const Vec2 screen = Screen::Size();
    const float budget = std::max(kSmallestBudget, kBudgetInScreens * screen.x * screen.y);
    const bool isNewScene = scene_ != Scene::ActiveName();
    // A scene that needs more than the budget all at once must not be rasterised anew for every frame.
    const float limit =
        isNewScene ? budget * kShareKeptAcrossScenes : std::max(budget, 2 * firstFramePixels_);
    ++frame_;
    // Whatever the last frame did not draw is cheaper to make again than the whole of the next frame.
    if (usedPixels_ > limit) ReleaseUndrawn(limit, kFramesKeptUndrawn);
    // The frame count has just gone up, so a picture drawn in the last frame is 1 behind and
    // stays.
    if (usedPixels_ > limit) ReleaseUndrawn(limit, 1);
    // Everything goes when the screen size changes, or when a new scene or the lone textures by
    // themselves are over the limit. Otherwise clearing the pages spares the releasable textures.
    if (screen != screenSize_ || (usedPixels_ > limit && (isNewScene || usedPixels_ - pagePixels_ > limit))) {
        Clear();
    } else if (usedPixels_ > limit) {
        ClearPages();
    }
    screenSize_ = screen;
    scene_ = Scene::ActiveName();
}

void Atlas::ReleaseUndrawn(float limit, std::int64_t undrawnFrames) {
    // Longest undrawn first, since releasing stops once the total is down to the limit.
    std::ranges::stable_sort(loneTextures_, {}, &Lone::lastDrawn);
    std::erase_if(loneTextures_, [&](const Lone& lone) {
        const bool isReleased =
            usedPixels_ > limit && lone.releasableId != 0 && frame_ - lone.lastDrawn > undrawnFrames;
        if (isReleased) usedPixels_ -= lone.pixels;
        return isReleased;
    });
}

void Atlas::ClearPages() {
    if (!pages_.empty()) {
        pages_.resize(1);
        // Keeps the first page's texture for reuse but drops its shelves, so that packing starts
        // from the top.
        pages_.front() = {std::move(pages_.front().texture)};
    }
    std::erase_if(loneTextures_, [this](const Lone& lone) {
        if (lone.releasableId != 0) return false;
        usedPixels_ -= lone.pixels;
        return true;
    });
    // Its region lies on a page that has just been cleared.
    white_.reset();
    usedPixels_ -= pagePixels_;
    pagePixels_ = 0;
    firstFramePixels_ = 0;
    // Makes Holds refuse the regions handed out before, except those with a releasable id.
    ++generation_;
}

void Atlas::Clear() {
    ClearPages();
    loneTextures_.clear();
    usedPixels_ = 0;
}

}  // namespace tumbra
