#pragma once

#include "engine/base/EnumNames.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace tumbra {

/// `Stretch` keeps the corners of a nine-slice. `Contain` and `Cover` keep the picture's proportions.
enum class Fit { Stretch, Contain, Cover };
TUMBRA_ENUM_NAMES(Fit, Stretch, Contain, Cover)

/// How part of a picture is shown: from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };
TUMBRA_ENUM_NAMES(Fill, None, Horizontal, Vertical, Radial)

/// A picture in its object's rectangle, or at its natural size on an object without one. Without a picture
/// it is a plain area of its colour.
class Image : public Graphic {
public:
    static void Describe(Describer& type);
    void Draw(DrawList& list, Color tint) const override;
    /// Has `next` rasterised on a helper thread meanwhile, at the size that this image would show it now,
    /// and kept, so that showing it later costs the frame nothing (see `RasterBatch::DrawAhead`).
    void MakeAhead(const Picture& next);

    Picture picture;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::None;
    float fillAmount = 1;
    float sliceScale = 1;  ///< Scales the corners of a nine-slice; the ends of a bar follow its thickness.
    bool additive = false;

private:
    void DrawPicture(DrawList& list, const Picture& shown, Color tint) const;
};

}  // namespace tumbra
