/*
 * Turns a frame's draw list into renderer calls by way of a plan from `changes_`: nothing at all,
 * one whole frame, or a series of parts. The frame version read before the plan tells whether the
 * kept pixels are still those of the last `Draw`; the one read after drawing is stored for the
 * next call. With checking on, the same list is drawn a second time and the differences are added
 * to `counted_`.
 */
#include "engine/render/Redrawer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Run.h"
#include "engine/base/Registry.h"

namespace tumbra {

void Redrawer::Draw(DrawList& list, platform::Rgba background) {
    auto& renderer = Service<platform::Renderer>();
    const glm::ivec2 size = glm::round(Screen::Size());
    const platform::PixelRect screen{0, 0, size.x, size.y};
    const std::uint64_t kept = renderer.FrameVersion();
    // Version 0 does not count as kept, so the first call cannot match the initial 0 in
    // `drawnVersion_`.
    const FrameChanges::Plan& plan = changes_.Compare(list, background, size.x, size.y,
                                                      kept != 0 && kept == drawnVersion_, renderer.IsExact());
    switch (plan.kind) {
        case FrameChanges::Plan::Kind::Nothing:
            ++counted_.unchanged;
            break;
        case FrameChanges::Plan::Kind::Whole:
            ++counted_.whole;
            renderer.BeginFrame(!plan.changesMostly);
            DrawWithin(list, plan, background, screen);
            break;
        case FrameChanges::Plan::Kind::Parts:
            ++counted_.inParts;
            for (const platform::PixelRect& part : plan.parts) {
                renderer.BeginPart(part);
                DrawWithin(list, plan, background, part);
            }
            break;
    }
    drawnVersion_ = renderer.FrameVersion();
    if (isChecking_) Check(list, background);
}

void Redrawer::DrawWithin(DrawList& list, const FrameChanges::Plan& plan, platform::Rgba background,
                          const platform::PixelRect& area) {
    auto& renderer = Service<platform::Renderer>();
    for (const platform::PixelRect& bare : plan.background) {
        renderer.Fill(Intersection(bare, area), background);
    }
    for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
        // With cutting off, a batch goes out once for each shown rectangle that meets the area, so
        // one shown in two places is submitted twice; otherwise once at most.
        if (!plan.cutsOff) {
            // Each batch whole, as a frame drawn whole has it.
            if (!plan.ShownBy(batch).empty()) list.Submit(renderer, batch);
            continue;
        }
        for (const platform::PixelRect& shown : plan.ShownBy(batch)) {
            const platform::PixelRect seen = Intersection(shown, area);
            if (!seen.IsEmpty()) list.Submit(renderer, batch, seen, plan.QuadsShownBy(batch));
        }
    }
}

void Redrawer::Check(const DrawList& list, platform::Rgba background) {
    auto& renderer = Service<platform::Renderer>();
    // Read before the switch to the spare, so that the two bitmaps come from different targets.
    const platform::Bitmap kept = renderer.ReadPixels();
    renderer.DrawOnSpare(true);
    renderer.BeginFrame(true);
    renderer.Fill({0, 0, kept.width, kept.height}, background);
    list.Submit(renderer);
    const platform::Bitmap whole = renderer.ReadPixels();
    renderer.DrawOnSpare(false);

    // Bitmaps of unlike length count each surplus pixel as wrong: 100 against 90 starts at 10, and
    // the loop compares the 90 they share. Alpha is not compared.
    std::int64_t wrong = std::abs(std::ssize(kept.pixels) - std::ssize(whole.pixels));
    for (std::size_t index = 0; index < std::min(kept.pixels.size(), whole.pixels.size()); ++index) {
        const platform::Rgba a = kept.pixels[index];
        const platform::Rgba b = whole.pixels[index];
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++wrong;
    }
    counted_.wrongPixels += wrong;
    if (wrong > 0) ++counted_.wrongFrames;
}

}  // namespace tumbra
