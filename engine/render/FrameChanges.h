#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TileBoxes.h"
#include "platform/Renderer.h"

namespace tumbra {

/// Finds the parts of the screen that a frame draws otherwise than the last one did, and where each quad can
/// be seen at all. The screen is cut into square tiles, and each keeps a hash of everything drawn on it, in
/// order: the texture and what it held, the corners' places, colours and texture places, the blending and the
/// clip. So a move, a fade, a new tint or picture, what appears or goes, a change of order and a change of
/// text all show, whatever made them. A quad counts for nothing in a tile where its texture is wholly clear,
/// and what lies beneath an opaque picture that covers a whole tile cannot be seen there.
class FrameChanges {
public:
    /// What a frame must draw.
    struct Plan {
        enum class Kind { Nothing, Parts, Whole };

        /// The rectangles, apart from each other, where a batch can be seen: elsewhere, what it draws is
        /// nothing or covered by opaque pictures drawn later.
        std::span<const platform::PixelRect> ShownBy(std::size_t batch) const {
            return std::span(shown).subspan(shownStarts[batch], shownStarts[batch + 1] - shownStarts[batch]);
        }
        /// For each of the batch's quads, the rectangle around the pixels where it can be seen.
        std::span<const platform::PixelRect> QuadsShownBy(std::size_t batch) const {
            return std::span(quadsShown)
                .subspan(quadStarts[batch], quadStarts[batch + 1] - quadStarts[batch]);
        }

        Kind kind = Kind::Whole;
        /// Whether each batch is cut off at the rectangles where it shows. A renderer that is not exact draws
        /// each uncut, as a frame drawn whole has it, and every changed frame whole.
        bool cutsOff = true;
        /// Whether most of the screen changed since the last frame, or nothing is known of that one: then the
        /// next frame will likely change as much, and keeping this one gains little.
        bool changesMostly = true;
        /// Those that changed, joined into a few rectangles apart from each other. Drawing each anew from the
        /// background gives what drawing the whole frame would.
        std::vector<platform::PixelRect> parts;
        /// Where the background shows: elsewhere, an opaque picture covers it.
        std::vector<platform::PixelRect> background;
        std::vector<platform::PixelRect> shown;
        std::vector<std::size_t> shownStarts;  ///< For each batch, and one more.
        std::vector<platform::PixelRect> quadsShown;
        std::vector<std::size_t> quadStarts;  ///< For each batch, and one more.
    };

    static constexpr int kTileSide = 32;

    /// Hashes the frame and compares it with the last one. When the last one is not what the screen holds,
    /// or the renderer is not exact, a frame that changed is drawn whole; on a renderer that is not exact, an
    /// opaque picture is not trusted to hide what lies beneath it either.
    const Plan& Compare(const DrawList& list, platform::Rgba background, int width, int height,
                        bool isLastKept, bool isExact);

private:
    using Batch = DrawList::Batch;

    /// The texels read beyond those that the texture places fall between: filtering reads the texel on either
    /// side of a place between two, and the rounding of a renderer that is not exact may reach two more.
    int TexelMargin() const { return isExact_ ? kFilterMargin : kRoundingMargin; }
    static constexpr int kFilterMargin = 1;
    static constexpr int kRoundingMargin = 3;
    static std::span<const platform::Vertex> CornersOf(const Batch& batch, std::size_t quad);
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }
    platform::PixelRect Pixels(const TileBox& box) const;
    /// The tiles that a quad touches, as far as they are on the screen.
    template <class Visit>
    void ForEachTile(const Batch& batch, std::size_t quad, const Visit& visit) const;

    void Hash(std::span<const Batch> batches);
    /// `sequence` counts the quads in the order drawn.
    void HashQuad(const Batch& batch, std::size_t quad, std::uint64_t hash, int sequence);
    /// Appends the tiles where the quad draws something.
    void FindDrawnTiles(const Batch& batch, std::size_t quad);
    void FindShown(std::span<const Batch> batches, std::size_t mostRects);
    void FindBackground();
    /// Draws the changed parts when that costs less than the whole frame.
    void PlanParts();
    /// Joins two parts wherever drawing the rectangle around them costs less than drawing both.
    void JoinCheaperParts();
    /// What drawing an area would cost, in pixels: those of the batches' rectangles there, each as full as
    /// the batch's quads make it, and a number of them for each draw call.
    double CostWithin(const platform::PixelRect& area) const;
    int CallsWithin(const platform::PixelRect& area) const;
    /// Visits, for each fill and draw call within the area, the pixels that it draws.
    template <class Visit>
    void ForEachDrawn(const platform::PixelRect& area, const Visit& visit) const;

    int width_ = 0;
    int height_ = 0;
    bool isExact_ = true;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint64_t> lastHashes_;
    /// For each tile, the sequence of the last quad that hides all beneath it there.
    std::vector<int> lastCover_;
    /// The tiles where each quad draws something, one run after the other, with a bit for those that it
    /// covers. The run of a quad, found by its hash, stays as it was while the quad and the screen's size do.
    std::vector<std::uint32_t> drawnTiles_;
    std::vector<std::uint32_t> lastDrawnTiles_;
    std::vector<std::size_t> drawnTilesEnds_;
    std::unordered_map<std::uint64_t, std::pair<std::size_t, std::size_t>> runs_;
    std::unordered_map<std::uint64_t, std::pair<std::size_t, std::size_t>> lastRuns_;
    std::vector<char> isShown_;
    /// For each batch, the pixels that its quads draw for each pixel of its rectangles.
    std::vector<double> densities_;
    std::vector<TileBox> boxes_;
    TileBoxJoiner joiner_;
    Plan plan_;
};

}  // namespace tumbra
