/*
 * Draws a frame by walking the object tree, sorting the visible graphics and letting them fill a
 * `DrawList`, which goes to the `Redrawer`. `Gather` hands rank, opacity and clip down the tree by
 * value, so that siblings do not affect each other. The items hold plain pointers to graphics and
 * are gathered anew for each frame, so the graphics must outlive its drawing. The capture
 * functions draw a frame first and then read the pixels back.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Rects.h"
#include "engine/base/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphic.h"
#include "engine/render/RasterBatch.h"
#include "engine/render/Redrawer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

/// What an object hands down to its graphics and children.
struct Inherited {
    DrawRank rank;
    // Parts objects of equal rank, and so keeps the contents of two equal layers from mixing.
    int sortedIndex = 0;  ///< The place in tree order of the object that has the rank.
    bool isInLayer = false;
    float opacity = 1;
    std::optional<Rect> clip;
};

/// Gathers the visible graphics and draws them in order. It lasts for the run, to reuse its memory.
class FrameDrawer {
public:
    void Draw() {
        const Camera& camera = Camera::Main();
        // The canvases are placed before `GatherAll` reads positions and clip rectangles. The
        // atlas is tidied before any graphic draws, because that can void regions.
        Canvas::FitAll();
        Single<Atlas>().Tidy();
        RasterBatch& batch = Single<RasterBatch>();
        batch.PlaceMadeAhead();
        GatherAll();

        batch.BeginGathering();
        DrawItems(camera, false);
        // When something had to be rasterised, the list is filled again from the start; `Begin`
        // discards the first attempt.
        if (batch.RasterizeNoted()) DrawItems(camera, true);
        redrawer.Draw(list_, ToRgba(camera.background));

        if (batch.HasDrawingsAhead()) {
            scratch_.Begin(camera.View());
            batch.GatherAhead(scratch_);
        }
    }

    Redrawer redrawer;

private:
    struct Item {
        const Graphic* graphic;
        Inherited state;
        bool isMoving = false;
        bool hasFailed = false;
    };

    /// A failure is reported once a frame: when the frame is drawn again, it has been already.
    void DrawItems(const Camera& camera, bool isAgain) {
        list_.Begin(camera.View());
        for (Item& item : items_) {
            list_.BeginGraphic(item.state.clip, item.isMoving);
            const Color tint = item.graphic->color.WithAlpha(item.graphic->color.a * item.state.opacity);
            const auto draw = [&] { item.graphic->Draw(list_, tint); };
            // An item that first fails in the second pass still goes through `Guarded`.
            if (isAgain && item.hasFailed) {
                DrawQuietly(draw);
            } else {
                item.hasFailed = !Guarded(item.graphic->Owner().Name(), draw);
            }
        }
    }

    template <class Draw>
    static void DrawQuietly(const Draw& draw) {
        try {
            draw();
        } catch (const std::exception&) {
            // Reported when the frame was first drawn.
        }
    }

    void GatherAll() {
        items_.clear();
        visited_ = 0;
        for (const auto& root : RootObjects()) {
            Gather(*root, {});
        }
        // Done here, once for each graphic, and not in `DrawItems`, which may run twice in a
        // frame.
        for (Item& item : items_) {
            item.isMoving = item.graphic->NoteMotion();
        }
        // Graphics in one layer have equal keys, so the sort must be stable to keep them in tree
        // order.
        std::ranges::stable_sort(items_, [](const Item& a, const Item& b) {
            return std::tie(a.state.rank, a.state.sortedIndex) < std::tie(b.state.rank, b.state.sortedIndex);
        });
    }

    void Gather(const Object& object, Inherited state) {
        state.opacity *= object.Opacity();
        // Leaves out the whole subtree, since no child can regain opacity: 0.5 inside 0.5 gives
        // 0.25, and anything inside 0 gives 0.
        if (!object.IsActiveInTree() || state.opacity <= 0) return;
        const Layer* layer = LayerOn(object);
        // Outside layers each object is ranked by itself. Inside one, objects keep the layer's
        // rank until a nested layer replaces it.
        if (layer || !state.isInLayer) {
            state.rank = DrawRank::Of(object, layer);
            state.sortedIndex = visited_++;
            state.isInLayer = layer != nullptr;
        }

        bool clips = false;
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                if (graphic->color.a > 0) items_.push_back({graphic, state});
            } else if (dynamic_cast<const Clip*>(component.get())) {
                clips = true;
            }
        }
        // The items above have already copied the state, so a clip cuts the children but not the
        // graphics on its own object. Nested clips leave their common part.
        if (clips) state.clip = Intersection(object.WorldRect(), state.clip.value_or(object.WorldRect()));
        for (const auto& child : object.Children()) {
            Gather(*child, state);
        }
    }

    DrawList list_;
    DrawList scratch_;  ///< For the drawings ahead, which are never shown.
    std::vector<Item> items_;
    int visited_ = 0;
};

}  // namespace

void DrawFrame() {
    Single<FrameDrawer>().Draw();
}

const Redraws& CountedRedraws() {
    return Single<FrameDrawer>().redrawer.Counted();
}

void CheckRedraws(bool on) {
    Single<FrameDrawer>().redrawer.SetChecking(on);
}

std::string CaptureScreenPng() {
    DrawFrame();
    auto& renderer = Service<platform::Renderer>();
    return renderer.EncodePng(renderer.ReadPixels());
}

std::string CaptureAreaPng(const Rect& area) {
    DrawFrame();
    auto& renderer = Service<platform::Renderer>();
    const platform::Bitmap screen = renderer.ReadPixels();
    const auto toPixel = [&](Vec2 world) {
        const Vec2 point = Camera::Main().WorldToScreen(world);
        return std::pair(
            std::clamp(static_cast<int>(std::lround(point.x)), 0, screen.width),
            screen.height - std::clamp(static_cast<int>(std::lround(point.y)), 0, screen.height));
    };
    const auto [left, bottom] = toPixel(area.min);
    const auto [right, top] = toPixel(area.max);
    platform::Bitmap part{.width = right - left, .height = bottom - top};
    for (int y = top; y < bottom; ++y) {
        const auto row = screen.pixels.begin() + std::ptrdiff_t{y} * screen.width;
        part.pixels.insert(part.pixels.end(), row + left, row + right);
    }
    return renderer.EncodePng(part);
}

}  // namespace tumbra
