/*
 * Hashes what each quad puts on the screen tiles it touches, compares the result with the frame
 * before, and turns the difference into a plan of what to draw. `Compare` sets the last frame's
 * buffers aside, has `Hash` fill the new ones, and then finds the background, where the batches
 * show and the changed parts. Those steps rest on what hashing leaves behind: the run of tiles of
 * each quad and the last quad that covers a tile. The costs are counted on the plan's own
 * rectangles, which must therefore be found before the parts are weighed.
 */
#include "engine/render/FrameChanges.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/QuadGeometry.h"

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

// Starts the hash of a tile and of a batch; a tile's hash starts from it again where a quad hides
// all beneath.
constexpr std::uint64_t kSeed = 0x243F6A8885A308D3;

// The result depends on the order of the values, so two quads that swap places change the tiles
// they share. Unsigned arithmetic wraps on overflow, so no input is out of range.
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

// Takes the bits, not the values: 0.0 and -0.0 pack differently, which at worst redraws a tile
// that looks the same.
std::uint64_t Pack(float low, float high) {
    return Pack(std::bit_cast<std::uint32_t>(low), std::bit_cast<std::uint32_t>(high));
}

// Each half becomes unsigned first, so that a negative low half does not spread its sign over the
// high one: -1 and 0 give 4294967295.
std::uint64_t Pack(int low, int high) {
    return Pack(static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high));
}

// Multiplies as doubles, since a product of two ints could overflow.
double AreaOf(const PixelRect& rect) {
    return rect.IsEmpty() ? 0 : static_cast<double>(rect.width) * static_cast<double>(rect.height);
}

}  // namespace

const FrameChanges::Plan& FrameChanges::Compare(const DrawList& list, platform::Rgba background, int width,
                                                int height, bool isLastKept, bool isExact) {
    // Must be read before the members take their new values. A change of exactness counts like a
    // change of size, as it alters the texel margin and whether a quad can hide a tile.
    const bool isSameSize = width == width_ && height == height_ && isExact == isExact_;
    isExact_ = isExact;
    width_ = width;
    height_ = height;
    // Rounds up, so that a narrower strip at the edge gets a tile too: a width of 100 gives 131 /
    // 32 = 4 columns, the last one 4 pixels wide.
    columns_ = (width + kTileSide - 1) / kTileSide;
    rows_ = (height + kTileSide - 1) / kTileSide;
    std::swap(hashes_, lastHashes_);
    const auto tiles = static_cast<std::size_t>(columns_ * rows_);
    // A new background colour thus changes the tiles where it can show, while one under an opaque
    // picture starts over in `HashQuad` and forgets it.
    hashes_.assign(tiles, Mix(Mix(kSeed, std::bit_cast<std::uint32_t>(background)), Pack(width, height)));
    lastCover_.assign(tiles, -1);
    std::swap(drawnTiles_, lastDrawnTiles_);
    std::swap(runs_, lastRuns_);
    drawnTiles_.clear();
    drawnTilesEnds_.clear();
    runs_.clear();
    // The runs hold tile indices, which depend on the number of columns, and cover bits, which
    // depend on exactness, so old ones would point at wrong tiles.
    if (!isSameSize) lastRuns_.clear();
    Hash(list.Batches());
    plan_.parts.clear();
    plan_.cutsOff = isExact;
    // A frame left as it was needs no plan of where to draw.
    if (isSameSize && isLastKept && hashes_ == lastHashes_) {
        // Only `parts` has been reset by now: the other lists still hold what an earlier call left
        // in them.
        plan_.kind = Plan::Kind::Nothing;
        plan_.changesMostly = false;
        return plan_;
    }
    FindBackground();
    FindShown(list.Batches(), kMostShownRects);
    // The first pass is needed to count the calls. `FindShown` resets its lists, so it can run
    // again, now with one larger rectangle for each batch.
    if (CallsWithin({0, 0, width, height}) > kMostDrawCalls) FindShown(list.Batches(), 1);

    plan_.kind = Plan::Kind::Whole;
    plan_.changesMostly = true;
    if (!isSameSize) return plan_;
    const auto isChanged = [this](int column, int row) {
        return hashes_[Index(column, row)] != lastHashes_[Index(column, row)];
    };
    // Has to come after `FindBackground` and `FindShown`, which overwrite `boxes_` as well.
    FindTileBoxes({0, 0, columns_, rows_}, isChanged, kFreeJoinTiles, boxes_);
    if (boxes_.empty()) {
        plan_.kind = Plan::Kind::Nothing;
    } else {
        joiner_.Join(boxes_, kMostParts, kFreeJoinTiles);
        PlanParts();
    }
    // Settled before the lines below can force a whole frame: a frame drawn whole only for want of
    // a kept one may still have changed little.
    plan_.changesMostly = plan_.kind == Plan::Kind::Whole;
    // Without a kept frame even an unchanged one has to be drawn, so `Nothing` turns into `Whole`
    // here too.
    if (!isLastKept || (!isExact && plan_.kind == Plan::Kind::Parts)) {
        plan_.kind = Plan::Kind::Whole;
        plan_.parts.clear();
    }
    return plan_;
}

// Quad 2 has the vertices 8 to 11. The span points into the batch and holds only while its
// vertices stay in place.
std::span<const Vertex> FrameChanges::CornersOf(const Batch& batch, std::size_t quad) {
    constexpr std::size_t kCorners = 4;
    return std::span(batch.vertices).subspan(quad * kCorners, kCorners);
}

// The numbering runs on across batches without gaps, because `FindShown` counts the same way to
// find a quad's run and to compare it with `lastCover_`.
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
    hash = Mix(hash, batch.texture->Versions().Within(TexelsRead(corners, *batch.texture, TexelMargin())));
    const std::size_t first = drawnTiles_.size();
    // An equal hash means the same corners, clip and texture content, hence the same tiles, so the
    // run is copied and the texels need not be looked up again.
    if (const auto known = lastRuns_.find(hash); known != lastRuns_.end()) {
        const auto [start, end] = known->second;
        drawnTiles_.insert(drawnTiles_.end(), lastDrawnTiles_.begin() + static_cast<std::ptrdiff_t>(start),
                           lastDrawnTiles_.begin() + static_cast<std::ptrdiff_t>(end));
    } else if (const auto twin = runs_.find(hash); twin != runs_.end()) {
        // Goes by index because the source lies in the vector that is growing: an iterator into it
        // would break when it reallocates.
        for (std::size_t visit = twin->second.first; visit < twin->second.second; ++visit) {
            drawnTiles_.push_back(drawnTiles_[visit]);
        }
    } else {
        FindDrawnTiles(batch, quad);
    }
    runs_.try_emplace(hash, first, drawnTiles_.size());
    // Added for a quad that draws nothing as well, or the runs of the quads after it would shift.
    drawnTilesEnds_.push_back(drawnTiles_.size());
    for (std::size_t visit = first; visit < drawnTiles_.size(); ++visit) {
        // The lowest bit tells whether the quad covers the tile, the rest is the index: 11 is tile
        // 5, covered.
        const std::size_t index = drawnTiles_[visit] >> 1;
        const bool hides = (drawnTiles_[visit] & 1) != 0;
        if (hides) lastCover_[index] = sequence;
        // Where the quad hides all beneath, the hash forgets what was drawn before, so a change
        // under an opaque picture causes no redraw.
        hashes_[index] = Mix(hides ? kSeed : hashes_[index], hash);
    }
}

// Without a texture map the texels under a tile are unknown, so each tile touched counts as drawn
// and none as hidden.
void FrameChanges::FindDrawnTiles(const Batch& batch, std::size_t quad) {
    const std::span<const Vertex> corners = CornersOf(batch, quad);
    const platform::TexelAlphas& alphas = batch.texture->Alphas();
    const std::optional<TextureMap> map = MapOf(corners, *batch.texture, TexelMargin());
    const std::optional<PixelRect> covered = map ? CoveredBy(corners, batch.blend, batch.clip) : std::nullopt;
    ForEachTile(batch, quad, [&](int column, int row) {
        // Trimmed to the screen, so a picture that ends at the screen's edge can still cover a
        // tile that reaches past it.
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

// Walks the runs that `Hash` recorded, in the same order, and keeps the tiles that no later quad
// covers.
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
                // The covering quad itself has the equal number and stays visible; -1 marks a tile
                // that nothing covers.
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
            // `sequence` is already past the batch: with 8 quads counted and 3 in this batch, its
            // first is 8 - 3 + 0 = 5.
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
        // Goes above 1 where quads overlap: two of 1000 pixels each on a rectangle of 1000 give 2.
        densities_.push_back(shown > 0 ? drawn / shown : 0);
        // Clears just the marks of this batch, all of which lie within `around`, so that the next
        // one starts from none.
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

template <class Visit>
void FrameChanges::ForEachTile(const Batch& batch, std::size_t quad, const Visit& visit) const {
    const PixelRect seen = Intersection(batch.quadBounds[quad], {0, 0, width_, height_});
    if (seen.IsEmpty()) return;
    const std::span<const Vertex> corners = CornersOf(batch, quad);
    const bool isUpright = IsUpright(corners);
    const int lastRow = (seen.y + seen.height - 1) / kTileSide;
    // `seen` lies on the screen, so its coordinates are not negative and the division rounds down.
    // Pixels 30 to 33 fall in the tiles 30 / 32 = 0 and 33 / 32 = 1.
    for (int row = seen.y / kTileSide; row <= lastRow; ++row) {
        int left = seen.x;
        int right = seen.x + seen.width;
        if (!isUpright) {
            // A turned quad touches only some of the tiles around it. A pixel more each way, as for the
            // bounds.
            const auto top = static_cast<float>(row * kTileSide - 1);
            const Span span = SpanWithin(corners, top, top + kTileSide + 2);
            // Written as a negation so that a NaN is skipped too, before it can be cast to an int.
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
    // On a 1280 by 720 screen with a full background and one full layer, the whole costs 2 *
    // (921600 + 4096) = 1851392. One part of 128 by 128 costs 921600 + 2 * (16384 + 4096) =
    // 962560, so parts win.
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
        TakeOverlapping(around, boxes_, isIn);
        return around;
    };
    std::vector<char> isIn;
    std::vector<char> best;
    // Each round replaces at least two boxes with one, so the loop ends. `costs` stays in step
    // with `boxes_`.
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
                // Two neighbouring parts of 1024 pixels under one full draw cost 5120 each but
                // 6144 as one, which saves 4096.
                if (saved > mostSaved) {
                    mostSaved = saved;
                    bestBox = around;
                    best = isIn;
                }
            }
        }
        // Still empty when no join saves anything, which leaves the boxes as they are.
        if (bestBox.IsEmpty()) return;
        calls = 0;
        std::size_t kept = 0;
        // Moves the boxes that were not joined to the front, in order, and counts the calls anew.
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
            // Takes the batch's quads as spread evenly over its rectangles, so the figure is an
            // estimate.
            if (pixels > 0) visit(pixels * densities_[batch]);
        }
    }
}

double FrameChanges::CostWithin(const PixelRect& area) const {
    double cost = 0;
    ForEachDrawn(area, [&](double pixels) { cost += pixels + kPixelsPerCall; });
    return cost;
}

// Counts background fills as well as draws, and a batch once for each of its rectangles that meets
// the area.
int FrameChanges::CallsWithin(const PixelRect& area) const {
    int calls = 0;
    ForEachDrawn(area, [&](double) { ++calls; });
    return calls;
}

}  // namespace tumbra
