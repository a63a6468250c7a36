#pragma once

#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/Picture.h"
#include "platform/EventThread.h"
#include "platform/Renderer.h"

namespace tumbra {

class DrawList;
class PictureSource;

/// Rasterises the art that a frame lacks on several threads at once, so that a new scene or dialog costs
/// the time of its largest picture rather than of all of them. While the batch gathers, a picture that has
/// no pixels yet at the level asked for is noted and draws nothing; `RasterizeNoted` then makes them all,
/// and the frame is drawn again in full.
///
/// Art that will be shown later can be made ahead instead, one picture at a time on a helper thread while
/// the frames go on: a drawing handed to `DrawAhead` is gathered after the next frame, and what it lacks is
/// placed on the atlas by the first frame after it is made. Reached as `Single<RasterBatch>()`.
class RasterBatch {
public:
    void BeginGathering() { isGathering_ = true; }
    bool IsGathering() const { return isGathering_; }
    /// The source must live until `RasterizeNoted`, or until the ahead gathering ends.
    void Note(PictureSource& source, int level);

    /// Ends the gathering. True when anything was noted, which then has its pixels, or has failed and been
    /// reported.
    bool RasterizeNoted();

    /// Draws nothing that is seen: it only names the pictures, and the sizes on screen, to make ahead.
    using AheadDrawing = std::function<void(DrawList&)>;
    /// For what lives as long as `owner`, which asks for one drawing at a time: a later one replaces it, and
    /// one whose owner is gone is dropped.
    void DrawAhead(Lifetime owner, AheadDrawing drawing);
    bool HasDrawingsAhead() const { return !drawingsAhead_.empty(); }
    /// Gathers what the drawings ahead lack into a list that is never submitted, and starts making it.
    void GatherAhead(DrawList& scratch);
    /// Places what has been made ahead since the last call. A picture that failed is left to the frame that
    /// shows it, which reports it.
    void PlaceMadeAhead();
    /// Whether something is still being made ahead, or waits to be placed.
    bool IsMakingAhead() const { return !madeAhead_.empty(); }

private:
    struct MadeAhead {
        Picture picture;
        int level = 0;
        int scene = 0;  ///< The `Scene::ChangeCount` when it was asked for: it is no use in another.
        std::future<std::optional<platform::Bitmap>> bitmap;
    };

    void StartAhead(PictureSource& source, int level);

    bool isGathering_ = false;
    /// In the order of drawing, so that the atlas fills as it would without the batch.
    std::vector<std::pair<PictureSource*, int>> noted_;
    std::vector<std::pair<Lifetime, AheadDrawing>> drawingsAhead_;
    std::vector<MadeAhead> madeAhead_;
    /// What was made ahead, and counts as drawn until the next drawings ahead are gathered, or the scene
    /// changes.
    std::vector<std::pair<Picture, int>> heldAhead_;
    int heldInScene_ = 0;  ///< The `Scene::ChangeCount` then.
    /// Started by the first drawing ahead. Last, so that it stops before what its work fills goes.
    std::optional<platform::EventThread> helper_;
};

}  // namespace tumbra
