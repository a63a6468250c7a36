#pragma once

#include <utility>
#include <vector>

namespace tumbra {

class PictureSource;

/// Rasterises the art that a frame lacks on several threads at once, so that a new scene or dialog costs
/// the time of its largest picture rather than of all of them. While the batch gathers, a picture that has
/// no pixels yet at the level asked for is noted and draws nothing; `RasterizeNoted` then makes them all,
/// and the frame is drawn again in full. Reached as `Single<RasterBatch>()`.
class RasterBatch {
public:
    void BeginGathering() { isGathering_ = true; }
    bool IsGathering() const { return isGathering_; }
    /// The source must live until `RasterizeNoted`.
    void Note(PictureSource& source, int level);

    /// Ends the gathering. True when anything was noted, which then has its pixels, or has failed and been
    /// reported.
    bool RasterizeNoted();

private:
    bool isGathering_ = false;
    /// In the order of drawing, so that the atlas fills as it would without the batch.
    std::vector<std::pair<PictureSource*, int>> noted_;
};

}  // namespace tumbra
