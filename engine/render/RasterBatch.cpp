#include "engine/render/RasterBatch.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"
#include "engine/base/Registry.h"
#include "engine/data/Fields.h"
#include "engine/render/PictureSource.h"

namespace tumbra {

void RasterBatch::Note(PictureSource& source, int level) {
    const std::pair entry(&source, level);
    if (std::ranges::find(noted_, entry) == noted_.end()) noted_.push_back(entry);
}

bool RasterBatch::RasterizeNoted() {
    isGathering_ = false;
    if (noted_.empty()) return false;

    std::vector<std::optional<PictureSource::RasterJob>> jobs;
    jobs.reserve(noted_.size());
    for (const auto& [source, level] : noted_) {
        try {
            jobs.emplace_back(source->JobFor(level));
        } catch (const DataError&) {
            jobs.emplace_back();  // Placed as nothing, which reports it.
        }
    }
    std::vector<std::optional<platform::Bitmap>> bitmaps(jobs.size());
    platform::Renderer& renderer = Service<platform::Renderer>();
    const auto rasterize = [&](std::size_t index) {
        try {
            if (jobs[index]) bitmaps[index] = jobs[index]->Run(renderer);
        } catch (const std::exception&) {
            bitmaps[index].reset();  // Placed as nothing, which reports it.
        }
    };
    // In the order of drawing, which the backdrops lead, and each let go as soon as it is on the atlas.
    const auto place = [&](std::size_t index) {
        PictureSource& source = *noted_[index].first;
        Guarded(source.Path(),
                [&] { source.Place(noted_[index].second, std::exchange(bitmaps[index], {})); });
    };
    RunInParallel(jobs.size(), rasterize, place);
    noted_.clear();
    return true;
}

}  // namespace tumbra
