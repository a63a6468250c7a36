#include "engine/render/RasterBatch.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"
#include "engine/base/Registry.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureSource.h"
#include "engine/scene/Scene.h"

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
    // What cannot be rasterised is placed as nothing, which reports it.
    const auto rasterize = [&](std::size_t index) {
        if (jobs[index]) bitmaps[index] = jobs[index]->Run(renderer);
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

void RasterBatch::DrawAhead(Lifetime owner, AheadDrawing drawing) {
    std::erase_if(drawingsAhead_,
                  [&](const auto& earlier) { return earlier.first == owner || !earlier.first.IsAlive(); });
    drawingsAhead_.emplace_back(owner, std::move(drawing));
}

void RasterBatch::GatherAhead(DrawList& scratch) {
    heldAhead_.clear();
    isGathering_ = true;
    for (const auto& drawing : std::exchange(drawingsAhead_, {})) {
        if (drawing.first.IsAlive()) Guarded("drawing ahead", [&] { drawing.second(scratch); });
    }
    isGathering_ = false;
    for (const auto& [source, level] : std::exchange(noted_, {})) {
        StartAhead(*source, level);
    }
}

void RasterBatch::StartAhead(PictureSource& source, int level) {
    const auto isSame = [&](const MadeAhead& made) {
        return &made.picture.Source() == &source && made.level == level;
    };
    if (std::ranges::any_of(madeAhead_, isSame)) return;
    std::optional<PictureSource::RasterJob> job;
    try {
        job = source.JobFor(level);
    } catch (const DataError&) {
        return;  // Left to the frame that shows it, which reports it.
    }
    if (!helper_) helper_.emplace();
    auto promise = std::make_shared<std::promise<std::optional<platform::Bitmap>>>();
    madeAhead_.push_back({Picture::Load(source.Path()), level, Scene::ChangeCount(), promise->get_future()});
    helper_->Post([job = std::move(*job), promise, &renderer = Service<platform::Renderer>()] {
        promise->set_value(job.Run(renderer));
    });
}

void RasterBatch::PlaceMadeAhead() {
    // Else the atlas would free it first when it fills, being the longest undrawn.
    if (std::exchange(heldInScene_, Scene::ChangeCount()) != Scene::ChangeCount()) heldAhead_.clear();
    std::erase_if(heldAhead_, [](const auto& held) { return !held.first.Source().Has(held.second); });
    std::erase_if(madeAhead_, [this](MadeAhead& made) {
        if (made.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        std::optional<platform::Bitmap> bitmap = made.bitmap.get();
        if (made.scene != Scene::ChangeCount()) return true;
        PictureSource& source = made.picture.Source();
        heldAhead_.emplace_back(made.picture, made.level);
        if (bitmap && !source.Has(made.level)) {
            Guarded(source.Path(), [&] { source.Place(made.level, std::move(bitmap)); });
        }
        return true;
    });
}

}  // namespace tumbra
