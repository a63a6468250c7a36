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
/// made. A picture that gets a texture of its own is placed on the atlas, one a frame, as soon as it is
/// made; a smaller one waits until a frame first draws it. What such a drawing names, once on the atlas,
/// counts as drawn, so that the atlas does not free it alone, until its owner asks again or is gone, or the
/// scene or the screen's size changes; what the atlas loses when it empties itself is not made again.
/// Reached as `Single<RasterBatch>()`.
class RasterBatch {
public:
    void BeginGathering() { gathering_ = Gathering::Frame; }
    bool IsGathering() const { return gathering_ != Gathering::None; }
    /// While the drawings ahead are gathered, art is noted also when it is on the atlas, to be held there.
    bool IsGatheringAhead() const { return gathering_ == Gathering::Ahead; }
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
    /// Gathers the drawings ahead into a list that is never submitted, holds what they name, and starts
    /// making what is missing.
    void GatherAhead(DrawList& scratch);
    /// Places the oldest picture made ahead that is ready, and keeps what is held on the atlas. A picture
    /// that failed is left to the frame that shows it, which reports it.
    void PlaceMadeAhead();
    /// Whether something is still being made ahead, or is made and not yet taken from the helper.
    bool IsMakingAhead() const { return !madeAhead_.empty(); }

private:
    enum class Gathering { None, Frame, Ahead };

    /// A picture at one level, kept on the atlas for an owner of a drawing ahead.
    struct Held {
        Lifetime owner;
        Picture picture;
        int level = 0;

        bool Is(const PictureSource& source, int atLevel) const {
            return &picture.Source() == &source && level == atLevel;
        }
    };

    /// Where art made ahead is of use: in one scene, and at one screen size, which decides a level's pixels.
    struct Setting {
        int scene = 0;  ///< The `Scene::ChangeCount`.
        Vec2 screen{0};

        static Setting Now();
        bool operator==(const Setting&) const = default;
    };

    struct MadeAhead {
        Held held;
        Setting setting;  ///< When it was asked for.
        std::future<std::optional<platform::Bitmap>> bitmap;
    };

    /// Made ahead, to be placed on a page by the frame that first draws it.
    struct Waiting {
        Held held;
        platform::Bitmap bitmap;
    };

    void GatherOneAhead(const Lifetime& owner, const AheadDrawing& drawing, DrawList& scratch);
    std::vector<Waiting>::iterator FindWaiting(const PictureSource& source, int level);
    /// The bitmap made ahead of that picture at that level, now held, or nothing.
    std::optional<platform::Bitmap> TakeWaiting(const PictureSource& source, int level);
    void StartAhead(Held wanted);
    void PlaceOneMadeAhead();

    Gathering gathering_ = Gathering::None;
    /// In the order of drawing, so that the atlas fills as it would without the batch.
    std::vector<std::pair<PictureSource*, int>> noted_;
    std::vector<std::pair<Lifetime, AheadDrawing>> drawingsAhead_;
    std::vector<MadeAhead> madeAhead_;  ///< In the order asked.
    /// What the drawings ahead named and is on the atlas, which counts as drawn in every frame.
    std::vector<Held> held_;
    std::vector<Waiting> waiting_;
    Setting heldIn_;
    /// Started by the first drawing ahead. Last, so that it stops before what its work fills goes.
    std::optional<platform::EventThread> helper_;
};

}  // namespace tumbra
