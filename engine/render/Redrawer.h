#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"
#include "engine/render/FrameChanges.h"

namespace tumbra {

/// Draws each frame's list on the frame that the renderer keeps: only the parts that changed since this drew
/// it there, and each batch only where it can be seen. What the renderer could not keep is drawn whole.
class Redrawer {
public:
    void Draw(DrawList& list, platform::Rgba background);

    const Redraws& Counted() const { return counted_; }
    /// While on, each frame is also drawn whole, aside, and compared with what was kept.
    void SetChecking(bool on) { isChecking_ = on; }

private:
    /// Fills the background where it shows, and submits each batch where it can be seen within the area, cut
    /// off there as the plan says.
    void DrawWithin(DrawList& list, const FrameChanges::Plan& plan, platform::Rgba background,
                    const platform::PixelRect& area);
    void Check(const DrawList& list, platform::Rgba background);

    FrameChanges changes_;
    std::uint64_t drawnVersion_ = 0;  ///< Of the renderer's frame, as this left it.
    Redraws counted_;
    bool isChecking_ = false;
};

}  // namespace tumbra
