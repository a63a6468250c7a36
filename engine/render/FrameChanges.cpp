#include "engine/render/FrameChanges.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/DrawList.h"

namespace tumbra {
namespace {

using platform::Intersection;
using platform::PixelRect;
using platform::Vertex;

/// A frame redrawn in more parts than this costs more in draw calls than it saves in pixels.
constexpr std::size_t kMostParts = 6;
/// A batch is drawn in at most so many rectangles, for the same reason, and the background filled in so many.
constexpr std::size_t kMostShownRects = 4;
/// A frame that would take more draw calls has each batch drawn in one rectangle, and fewer parts.
constexpr int kMostDrawCalls = 40;
/// What a draw call costs beyond its pixels, as many pixels drawn.
constexpr double kPixelsPerCall = 4096;
/// Two rectangles that one of at most so many more tiles would cover are drawn as that one, in fewer calls.
constexpr int kFreeJoinTiles =
    static_cast<int>(kPixelsPerCall) / (FrameChanges::kTileSide * FrameChanges::kTileSide);

constexpr std::uint64_t kSeed = 0x243F6A8885A308D3;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87;
    constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4F;
    constexpr int kRotation = 31;
    return std::rotl(hash + value * kPrime2, kRotation) * kPrime1;
}

std::uint64_t Pack(std::uint32_t low, std::uint32_t high) {
    constexpr int kHalf = 32;
    return low | std::uint64_t{high} << kHalf;
}

std::uint64_t Pack(float low, float high) {
    return Pack(std::bit_cast<std::uint32_t>(low), std::bit_cast<std::uint32_t>(high));
}

std::uint64_t Pack(int low, int high) {
    return Pack(static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high));
}

struct Span {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();
};

/// Where a convex quad lies across a band of rows, `top` to `bottom`: its extremes there are those of its
/// edges cut off at the band.
Span SpanWithin(std::span<const Vertex> corners, float top, float bottom) {
    Span span;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vertex& from = corners[index];
        const Vertex& to = corners[(index + 1) % corners.size()];
        float start = 0;
        float end = 1;
        const float rise = to.y - from.y;
        if (rise == 0) {
            if (from.y < top || from.y > bottom) continue;
        } else {
            const float atTop = (top - from.y) / rise;
            const float atBottom = (bottom - from.y) / rise;
            start = std::max(start, std::min(atTop, atBottom));
            end = std::min(end, std::max(atTop, atBottom));
            if (start > end) continue;
        }
        for (const float share : {start, end}) {
            const float x = from.x + (to.x - from.x) * share;
            span.min = std::min(span.min, x);
            span.max = std::max(span.max, x);
        }
    }
    return span;
}

bool IsUpright(std::span<const Vertex> corners) {
    return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
           corners[3].x == corners[0].x;
}

/// Positions agree to a hundredth of a pixel, and texture places to a millionth, though rounded apart.
constexpr float kPixelTolerance = 0.01f;
constexpr float kUvTolerance = 1e-6f;
/// In square pixels: a quad of less has no texture map.
constexpr float kLeastMappedArea = 1e-3f;

constexpr std::uint8_t kOpaque = 255;

double AreaOf(const PixelRect& rect) {
    return rect.IsEmpty() ? 0 : static_cast<double>(rect.width) * static_cast<double>(rect.height);
}

}  // namespace

const FrameChanges::Plan& FrameChanges::Compare(const DrawList& list, platform::Rgba background, int width,
                                                int height, bool isLastKept, bool isExact) {
    const bool isSameSize = width == width_ && height == height_ && isExact == isExact_;
    isExact_ = isExact;
    width_ = width;
    height_ = height;
    columns_ = (width + kTileSide - 1) / kTileSide;
    rows_ = (height + kTileSide - 1) / kTileSide;
    std::swap(hashes_, lastHashes_);
    const auto tiles = static_cast<std::size_t>(columns_ * rows_);
    hashes_.assign(tiles, Mix(Mix(kSeed, std::bit_cast<std::uint32_t>(background)), Pack(width, height)));
    lastCover_.assign(tiles, -1);
    std::swap(drawnTiles_, lastDrawnTiles_);
    std::swap(runs_, lastRuns_);
    drawnTiles_.clear();
    drawnTilesEnds_.clear();
    runs_.clear();
    if (!isSameSize) lastRuns_.clear();
    Hash(list.Batches());
    FindBackground();
    FindShown(list.Batches(), kMostShownRects);
    if (CallsWithin({0, 0, width, height}) > kMostDrawCalls) FindShown(list.Batches(), 1);

    plan_.parts.clear();
    plan_.kind = Plan::Kind::Whole;
    plan_.changesMostly = true;
    if (!isSameSize) return plan_;
    const auto isChanged = [this](int column, int row) {
        return hashes_[Index(column, row)] != lastHashes_[Index(column, row)];
    };
    FindTileBoxes({0, 0, columns_, rows_}, isChanged, kFreeJoinTiles, boxes_);
    if (boxes_.empty()) {
        plan_.kind = Plan::Kind::Nothing;
    } else {
        joiner_.Join(boxes_, kMostParts, kFreeJoinTiles);
        PlanParts();
    }
    plan_.changesMostly = plan_.kind == Plan::Kind::Whole;
    if (!isLastKept || (!isExact && plan_.kind == Plan::Kind::Parts)) {
        plan_.kind = Plan::Kind::Whole;
        plan_.parts.clear();
    }
    return plan_;
}

std::span<const Vertex> FrameChanges::CornersOf(const Batch& batch, std::size_t quad) {
    constexpr std::size_t kCorners = 4;
    return std::span(batch.vertices).subspan(quad * kCorners, kCorners);
}

void FrameChanges::Hash(std::span<const Batch> batches) {
    int sequence = 0;
    for (const Batch& batch : batches) {
        std::uint64_t hash = Mix(kSeed, batch.texture->Id());
        hash = Mix(hash, static_cast<std::uint64_t>(batch.blend));
        if (batch.clip) {
            hash = Mix(Mix(hash, Pack(batch.clip->x, batch.clip->y)),
                       Pack(batch.clip->width, batch.clip->height));
        }
        for (std::size_t quad = 0; quad < batch.quadBounds.size(); ++quad) {
            HashQuad(batch, quad, hash, sequence++);
        }
    }
}

void FrameChanges::HashQuad(const Batch& batch, std::size_t quad, std::uint64_t hash, int sequence) {
    const std::span<const Vertex> corners = CornersOf(batch, quad);
    for (const Vertex& corner : corners) {
        hash = Mix(hash, Pack(corner.x, corner.y));
        hash = Mix(hash, Pack(corner.u, corner.v));
        hash = Mix(hash, std::bit_cast<std::uint32_t>(corner.color));
    }
    // What the texture held there, which changes, for one, when art is placed anew on an emptied atlas page.
    hash = Mix(hash, batch.texture->Versions().Within(TexelsOf(corners, *batch.texture)));
    const std::size_t first = drawnTiles_.size();
    if (const auto known = lastRuns_.find(hash); known != lastRuns_.end()) {
        const auto [start, end] = known->second;
        drawnTiles_.insert(drawnTiles_.end(), lastDrawnTiles_.begin() + static_cast<std::ptrdiff_t>(start),
                           lastDrawnTiles_.begin() + static_cast<std::ptrdiff_t>(end));
    } else if (const auto twin = runs_.find(hash); twin != runs_.end()) {
        for (std::size_t visit = twin->second.first; visit < twin->second.second; ++visit) {
            drawnTiles_.push_back(drawnTiles_[visit]);
        }
    } else {
        FindDrawnTiles(batch, quad);
    }
    runs_.try_emplace(hash, first, drawnTiles_.size());
    drawnTilesEnds_.push_back(drawnTiles_.size());
    for (std::size_t visit = first; visit < drawnTiles_.size(); ++visit) {
        const std::size_t index = drawnTiles_[visit] >> 1;
        const bool hides = (drawnTiles_[visit] & 1) != 0;
        if (hides) lastCover_[index] = sequence;
        hashes_[index] = Mix(hides ? kSeed : hashes_[index], hash);
    }
}

void FrameChanges::FindDrawnTiles(const Batch& batch, std::size_t quad) {
    const std::span<const Vertex> corners = CornersOf(batch, quad);
    const platform::TexelAlphas& alphas = batch.texture->Alphas();
    const std::optional<TextureMap> map = MapOf(corners, *batch.texture);
    const std::optional<PixelRect> covered = map ? CoveredBy(batch, corners) : std::nullopt;
    ForEachTile(batch, quad, [&](int column, int row) {
        const PixelRect pixels = Pixels({column, row, column + 1, row + 1});
        bool hides = false;
        if (map) {
            const PixelRect texels = map->TexelsUnder(pixels);
            if (alphas.AreClear(texels)) return;
            hides =
                isExact_ && covered && Intersection(pixels, *covered) == pixels && alphas.AreOpaque(texels);
        }
        drawnTiles_.push_back(static_cast<std::uint32_t>(Index(column, row) << 1) | (hides ? 1U : 0U));
    });
}

void FrameChanges::FindShown(std::span<const Batch> batches, std::size_t mostRects) {
    isShown_.assign(hashes_.size(), 0);
    densities_.clear();
    plan_.shown.clear();
    plan_.shownStarts.assign(1, 0);
    plan_.quadsShown.clear();
    plan_.quadStarts.assign(1, 0);
    std::size_t sequence = 0;
    for (const Batch& batch : batches) {
        TileBox around;
        for (std::size_t quad = 0; quad < batch.quadBounds.size(); ++quad, ++sequence) {
            TileBox quadShown;
            const std::size_t first = sequence == 0 ? 0 : drawnTilesEnds_[sequence - 1];
            for (std::size_t visit = first; visit < drawnTilesEnds_[sequence]; ++visit) {
                const std::size_t index = drawnTiles_[visit] >> 1;
                if (lastCover_[index] > static_cast<int>(sequence)) continue;
                const int column = static_cast<int>(index) % columns_;
                const int row = static_cast<int>(index) / columns_;
                quadShown = quadShown.Around({column, row, column + 1, row + 1});
                isShown_[index] = 1;
            }
            plan_.quadsShown.push_back(quadShown.IsEmpty() ? PixelRect{} : Pixels(quadShown));
            around = around.Around(quadShown);
        }
        plan_.quadStarts.push_back(plan_.quadsShown.size());
        double drawn = 0;
        for (std::size_t quad = 0; quad < batch.quadBounds.size(); ++quad) {
            drawn += AreaOf(Intersection(batch.quadBounds[quad],
                                         plan_.quadsShown[sequence - batch.quadBounds.size() + quad]));
        }
        FindTileBoxes(
            around, [this](int column, int row) { return isShown_[Index(column, row)] != 0; }, kFreeJoinTiles,
            boxes_);
        joiner_.Join(boxes_, mostRects, kFreeJoinTiles);
        double shown = 0;
        for (const TileBox& box : boxes_) {
            plan_.shown.push_back(Pixels(box));
            shown += AreaOf(plan_.shown.back());
        }
        plan_.shownStarts.push_back(plan_.shown.size());
        densities_.push_back(shown > 0 ? drawn / shown : 0);
        for (int row = around.top; row < around.bottom; ++row) {
            std::fill_n(isShown_.begin() + static_cast<std::ptrdiff_t>(Index(around.left, row)),
                        around.right - around.left, 0);
        }
    }
}

void FrameChanges::FindBackground() {
    const auto isBare = [this](int column, int row) { return lastCover_[Index(column, row)] < 0; };
    FindTileBoxes({0, 0, columns_, rows_}, isBare, kFreeJoinTiles, boxes_);
    joiner_.Join(boxes_, kMostShownRects, kFreeJoinTiles);
    plan_.background.clear();
    for (const TileBox& box : boxes_) {
        plan_.background.push_back(Pixels(box));
    }
}

PixelRect FrameChanges::TexelsOf(std::span<const Vertex> corners, const platform::Texture& texture) const {
    const Vec2 size(texture.Width(), texture.Height());
    Vec2 least(std::numeric_limits<float>::infinity());
    Vec2 most(-std::numeric_limits<float>::infinity());
    for (const Vertex& corner : corners) {
        least = glm::min(least, Vec2(corner.u, corner.v));
        most = glm::max(most, Vec2(corner.u, corner.v));
    }
    const glm::ivec2 first = glm::ivec2(glm::floor(least * size - 0.5f)) + 1 - TexelMargin();
    const glm::ivec2 last = glm::ivec2(glm::floor(most * size - 0.5f)) + TexelMargin();
    return Intersection({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1},
                        {0, 0, texture.Width(), texture.Height()});
}

std::optional<FrameChanges::TextureMap> FrameChanges::MapOf(std::span<const Vertex> corners,
                                                            const platform::Texture& texture) const {
    const auto at = [&](std::size_t index) { return Vec2(corners[index].x, corners[index].y); };
    const auto uvAt = [&](std::size_t index) { return Vec2(corners[index].u, corners[index].v); };
    const bool isParallelogram =
        glm::all(glm::lessThanEqual(glm::abs(at(0) + at(2) - at(1) - at(3)), Vec2(kPixelTolerance))) &&
        glm::all(glm::lessThanEqual(glm::abs(uvAt(0) + uvAt(2) - uvAt(1) - uvAt(3)), Vec2(kUvTolerance)));
    const Vec2 alongS = at(1) - at(0);
    const Vec2 alongT = at(3) - at(0);
    // A quad all but flat would take a pixel to texels beyond any number.
    if (!isParallelogram || std::abs(alongS.x * alongT.y - alongS.y * alongT.x) < kLeastMappedArea) {
        return std::nullopt;
    }

    const Vec2 size(texture.Width(), texture.Height());
    const PixelRect all = TexelsOf(corners, texture);
    // From a pixel to its shares of the two edges, and on to texels.
    const float determinant = alongS.x * alongT.y - alongS.y * alongT.x;
    const Vec2 uvS = (uvAt(1) - uvAt(0)) * size;
    const Vec2 uvT = (uvAt(3) - uvAt(0)) * size;
    const Vec2 perX = (uvS * alongT.y - uvT * alongS.y) / determinant;
    const Vec2 perY = (uvT * alongS.x - uvS * alongT.x) / determinant;
    const Vec2 origin = uvAt(0) * size - at(0).x * perX - at(0).y * perY;
    return TextureMap{origin, perX, perY, all, TexelMargin()};
}

PixelRect FrameChanges::TextureMap::TexelsUnder(const PixelRect& pixels) const {
    // A pixel more each way, for the rounding of the software renderer. The extremes lie at the corners.
    const Vec2 from =
        origin + static_cast<float>(pixels.x - 1) * perX + static_cast<float>(pixels.y - 1) * perY;
    const Vec2 acrossX = static_cast<float>(pixels.width + 2) * perX;
    const Vec2 acrossY = static_cast<float>(pixels.height + 2) * perY;
    // Held near the quad's texels, so that a great stretch leaves the texels' numbers in range.
    const Vec2 low(all.x - margin, all.y - margin);
    const Vec2 high(all.x + all.width + margin, all.y + all.height + margin);
    const Vec2 least = glm::clamp(from + glm::min(acrossX, Vec2(0)) + glm::min(acrossY, Vec2(0)), low, high);
    const Vec2 most = glm::clamp(from + glm::max(acrossX, Vec2(0)) + glm::max(acrossY, Vec2(0)), low, high);
    const glm::ivec2 first = glm::ivec2(glm::floor(least - 0.5f)) + 1 - margin;
    const glm::ivec2 last = glm::ivec2(glm::floor(most - 0.5f)) + margin;
    return Intersection({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1}, all);
}

std::optional<PixelRect> FrameChanges::CoveredBy(const Batch& batch, std::span<const Vertex> corners) {
    const bool isOpaque =
        std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == kOpaque; });
    if (batch.blend != Blend::Alpha || !isOpaque || !IsUpright(corners)) return std::nullopt;
    const auto [left, right] = std::minmax({corners[0].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[2].y});
    // A pixel in from each edge, against the rounding of the software renderer and the device's edge rules.
    const int inLeft = static_cast<int>(std::ceil(left)) + 1;
    const int inTop = static_cast<int>(std::ceil(top)) + 1;
    PixelRect inside{inLeft, inTop, static_cast<int>(std::floor(right)) - 1 - inLeft,
                     static_cast<int>(std::floor(bottom)) - 1 - inTop};
    if (batch.clip) inside = Intersection(inside, *batch.clip);
    if (inside.IsEmpty()) return std::nullopt;
    return inside;
}

template <class Visit>
void FrameChanges::ForEachTile(const Batch& batch, std::size_t quad, const Visit& visit) const {
    const PixelRect seen = Intersection(batch.quadBounds[quad], {0, 0, width_, height_});
    if (seen.IsEmpty()) return;
    const std::span<const Vertex> corners = CornersOf(batch, quad);
    const bool isUpright = IsUpright(corners);
    const int lastRow = (seen.y + seen.height - 1) / kTileSide;
    for (int row = seen.y / kTileSide; row <= lastRow; ++row) {
        int left = seen.x;
        int right = seen.x + seen.width;
        if (!isUpright) {
            // A turned quad touches only some of the tiles around it. A pixel more each way, as for the
            // bounds.
            const auto top = static_cast<float>(row * kTileSide - 1);
            const Span span = SpanWithin(corners, top, top + kTileSide + 2);
            if (!(span.min <= span.max)) continue;
            left = std::max(left, static_cast<int>(std::floor(span.min)) - 1);
            right = std::min(right, static_cast<int>(std::ceil(span.max)) + 1);
            if (left >= right) continue;
        }
        for (int column = left / kTileSide; column <= (right - 1) / kTileSide; ++column) {
            visit(column, row);
        }
    }
}

PixelRect FrameChanges::Pixels(const TileBox& box) const {
    return Intersection({box.left * kTileSide, box.top * kTileSide, (box.right - box.left) * kTileSide,
                         (box.bottom - box.top) * kTileSide},
                        {0, 0, width_, height_});
}

void FrameChanges::PlanParts() {
    const PixelRect screen{0, 0, width_, height_};
    JoinCheaperParts();
    // Drawn in parts, the frame is kept, and copied to the screen whole.
    double inParts = AreaOf(screen);
    for (const TileBox& box : boxes_) {
        plan_.parts.push_back(Pixels(box));
        inParts += CostWithin(plan_.parts.back());
    }
    plan_.kind = inParts < CostWithin(screen) ? Plan::Kind::Parts : Plan::Kind::Whole;
    if (plan_.kind == Plan::Kind::Whole) plan_.parts.clear();
}

void FrameChanges::JoinCheaperParts() {
    std::vector<double> costs;
    int calls = 0;
    for (const TileBox& box : boxes_) {
        costs.push_back(CostWithin(Pixels(box)));
        calls += CallsWithin(Pixels(box));
    }
    // The box around two parts, and around any others that it then reaches over, so that the parts stay
    // apart.
    const auto joined = [this](std::size_t a, std::size_t b, std::vector<char>& isIn) {
        isIn.assign(boxes_.size(), 0);
        isIn[a] = isIn[b] = 1;
        TileBox around = boxes_[a].Around(boxes_[b]);
        for (bool isGrown = true; isGrown;) {
            isGrown = false;
            for (std::size_t other = 0; other < boxes_.size(); ++other) {
                if (isIn[other] != 0 || !around.Overlaps(boxes_[other])) continue;
                around = around.Around(boxes_[other]);
                isIn[other] = 1;
                isGrown = true;
            }
        }
        return around;
    };
    std::vector<char> isIn;
    std::vector<char> best;
    while (boxes_.size() > 1) {
        // Past the most draw calls, the join that costs least, whatever it saves.
        double mostSaved = calls > kMostDrawCalls ? -std::numeric_limits<double>::infinity() : 0;
        TileBox bestBox;
        for (std::size_t a = 0; a < boxes_.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
                const TileBox around = joined(a, b, isIn);
                double saved = -CostWithin(Pixels(around));
                for (std::size_t member = 0; member < boxes_.size(); ++member) {
                    if (isIn[member] != 0) saved += costs[member];
                }
                if (saved > mostSaved) {
                    mostSaved = saved;
                    bestBox = around;
                    best = isIn;
                }
            }
        }
        if (bestBox.IsEmpty()) return;
        calls = 0;
        std::size_t kept = 0;
        for (std::size_t index = 0; index < boxes_.size(); ++index) {
            if (best[index] != 0) continue;
            boxes_[kept] = boxes_[index];
            costs[kept] = costs[index];
            calls += CallsWithin(Pixels(boxes_[kept]));
            ++kept;
        }
        boxes_.resize(kept);
        costs.resize(kept);
        boxes_.push_back(bestBox);
        costs.push_back(CostWithin(Pixels(bestBox)));
        calls += CallsWithin(Pixels(bestBox));
    }
}

template <class Visit>
void FrameChanges::ForEachDrawn(const PixelRect& area, const Visit& visit) const {
    for (const PixelRect& bare : plan_.background) {
        const double pixels = AreaOf(Intersection(bare, area));
        if (pixels > 0) visit(pixels);
    }
    for (std::size_t batch = 0; batch < densities_.size(); ++batch) {
        for (const PixelRect& shown : plan_.ShownBy(batch)) {
            const double pixels = AreaOf(Intersection(shown, area));
            if (pixels > 0) visit(pixels * densities_[batch]);
        }
    }
}

double FrameChanges::CostWithin(const PixelRect& area) const {
    double cost = 0;
    ForEachDrawn(area, [&](double pixels) { cost += pixels + kPixelsPerCall; });
    return cost;
}

int FrameChanges::CallsWithin(const PixelRect& area) const {
    int calls = 0;
    ForEachDrawn(area, [&](double) { ++calls; });
    return calls;
}

}  // namespace tumbra
