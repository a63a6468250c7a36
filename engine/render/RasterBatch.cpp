/*
 * Serves two paths that share `noted_` and `gathering_`. For a frame, what `Note` collected is
 * rasterised in parallel and placed before the frame is drawn again. For drawings ahead,
 * `GatherAhead` collects names in the same list and the helper thread makes the pixels, which
 * later calls of `PlaceMadeAhead` pick up one at a time. Since gathering ahead empties the list
 * and ends the gathering, it must not come between `BeginGathering` and `RasterizeNoted`.
 */
#include "engine/render/RasterBatch.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Parallel.h"
#include "engine/base/Registry.h"
#include "engine/data/Fields.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureSource.h"
#include "engine/scene/Scene.h"

namespace tumbra {

void RasterBatch::Note(PictureSource& source, int level) {
    const std::pair entry(&source, level);
    // A picture drawn many times at one level is made once, in the place of its first drawing.
    if (std::ranges::find(noted_, entry) == noted_.end()) noted_.push_back(entry);
}

bool RasterBatch::RasterizeNoted() {
    gathering_ = Gathering::None;
    if (noted_.empty()) return false;

    std::vector<std::optional<PictureSource::RasterJob>> jobs(noted_.size());
    std::vector<std::optional<platform::Bitmap>> bitmaps(noted_.size());
    for (std::size_t index = 0; index < noted_.size(); ++index) {
        const auto [source, level] = noted_[index];
        // A bitmap made ahead fills its slot here and leaves the job empty, so `rasterize` passes
        // over it and `place` treats it like the rest.
        bitmaps[index] = TakeWaiting(*source, level);
        if (bitmaps[index]) continue;
        try {
            jobs[index] = source->JobFor(level);
        } catch (const DataError&) {
            // Placed as nothing, which reports it.
        }
    }
    platform::Renderer& renderer = Service<platform::Renderer>();
    // What cannot be rasterised is placed as nothing, which reports it.
    const auto rasterize = [&](std::size_t index) {
        // Each index touches only its own slots, and both vectors have their full size beforehand,
        // so the threads need no lock.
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
    // The list is taken out first, so a drawing that calls `DrawAhead` adds to a fresh list and
    // does not disturb this loop.
    for (const auto& request : std::exchange(drawingsAhead_, {})) {
        const Lifetime& owner = request.first;
        std::erase_if(held_, [&owner](const Held& held) { return held.owner == owner; });
        if (owner.IsAlive()) GatherOneAhead(owner, request.second, scratch);
    }
}

void RasterBatch::GatherOneAhead(const Lifetime& owner, const AheadDrawing& drawing, DrawList& scratch) {
    gathering_ = Gathering::Ahead;
    Guarded("drawing ahead", [&] { drawing(scratch); });
    gathering_ = Gathering::None;
    const auto named = std::exchange(noted_, {});
    // The owner's new drawing replaces its old one, so bitmaps that it no longer names are
    // dropped; those still named are kept and not made again.
    std::erase_if(waiting_, [&](const Waiting& waiting) {
        const std::pair entry(&waiting.held.picture.Source(), waiting.held.level);
        return waiting.held.owner == owner && std::ranges::find(named, entry) == named.end();
    });
    for (const auto& [source, level] : named) {
        // Loading by path gives a handle to the same shared source, which keeps it alive while
        // held and lets `Held::Is` compare addresses. It works because `RegionFor` notes only art
        // that has a path.
        Held wanted{owner, Picture::Load(source->Path()), level};
        if (source->Has(level)) {
            held_.push_back(std::move(wanted));
        } else if (FindWaiting(*source, level) == waiting_.end()) {
            StartAhead(std::move(wanted));
        }
    }
}

void RasterBatch::StartAhead(Held wanted) {
    PictureSource& source = wanted.picture.Source();
    const auto isSame = [&](const MadeAhead& made) { return made.held.Is(source, wanted.level); };
    if (std::ranges::any_of(madeAhead_, isSame)) return;
    std::optional<PictureSource::RasterJob> job;
    try {
        // The file is read here, on the calling thread. The job owns its text and size, so the
        // helper touches neither the source nor the atlas.
        job = source.JobFor(wanted.level);
    } catch (const DataError&) {
        return;  // Left to the frame that shows it, which reports it.
    }
    if (!helper_) helper_.emplace();
    // Shared, because a `std::promise` cannot be copied and would make the lambda move-only.
    auto promise = std::make_shared<std::promise<std::optional<platform::Bitmap>>>();
    madeAhead_.push_back({std::move(wanted), Setting::Now(), promise->get_future()});
    helper_->Post([job = std::move(*job), promise, &renderer = Service<platform::Renderer>()] {
        promise->set_value(job.Run(renderer));
    });
}

RasterBatch::Setting RasterBatch::Setting::Now() {
    return {Scene::ChangeCount(), Screen::Size()};
}

void RasterBatch::PlaceMadeAhead() {
    // Art still with the helper is not cleared here: it carries the setting it was asked in, and
    // `PlaceOneMadeAhead` drops it by that.
    if (const Setting now = Setting::Now(); std::exchange(heldIn_, now) != now) {
        held_.clear();
        waiting_.clear();
    }
    std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.held.owner.IsAlive(); });
    // Asking the atlas counts as a use, else it would free what is held first, being the longest undrawn.
    std::erase_if(held_, [](const Held& held) {
        return !held.owner.IsAlive() || !held.picture.Source().Has(held.level);
    });
    PlaceOneMadeAhead();
}

std::vector<RasterBatch::Waiting>::iterator RasterBatch::FindWaiting(const PictureSource& source, int level) {
    return std::ranges::find_if(waiting_,
                                [&](const Waiting& waiting) { return waiting.held.Is(source, level); });
}

std::optional<platform::Bitmap> RasterBatch::TakeWaiting(const PictureSource& source, int level) {
    const auto waiting = FindWaiting(source, level);
    if (waiting == waiting_.end()) return std::nullopt;
    platform::Bitmap bitmap = std::move(waiting->bitmap);
    // Held before it is on the atlas, which holds good because `RasterizeNoted` places it within
    // the same call; `PlaceMadeAhead` would drop it if it ran in between.
    held_.push_back(std::move(waiting->held));
    waiting_.erase(waiting);
    return bitmap;
}

void RasterBatch::PlaceOneMadeAhead() {
    // One a frame, since a new texture can cost a frame's worth of time.
    const auto ready = std::ranges::find_if(madeAhead_, [](const MadeAhead& made) {
        return made.bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready == madeAhead_.end()) return;
    // Taken off the list before any check, so that a result that is stale, failed or without an
    // owner is used up too and cannot block the next.
    MadeAhead made = std::move(*ready);
    madeAhead_.erase(ready);
    std::optional<platform::Bitmap> bitmap = made.bitmap.get();
    const Held& held = made.held;
    if (made.setting != Setting::Now() || !held.owner.IsAlive()) return;
    PictureSource& source = held.picture.Source();
    // Art for a page waits until it is first drawn: placed now, it would take the room of the art that the
    // frames draw meanwhile, which then lands on another page and splits their draw calls.
    if (bitmap && !Atlas::IsAlone(bitmap->width, bitmap->height)) {
        // A frame may have made the level itself while the helper worked; the second bitmap is
        // then dropped.
        if (!source.Has(held.level)) waiting_.push_back({std::move(made.held), std::move(*bitmap)});
        return;
    }
    if (bitmap && !source.Has(held.level)) {
        Guarded(source.Path(), [&] { source.Place(held.level, std::move(bitmap)); });
    }
    // Asked again, since the level may be there from a frame or from the lines above. Failed art
    // that no frame has tried is not there, and so is not held.
    if (source.Has(held.level)) held_.push_back(std::move(made.held));
}

}  // namespace tumbra
