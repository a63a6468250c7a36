/*
 * Extends the opened list down over the button's place and scrolls it to the end.
 */
#include "shop/views/DialogBuyBundle.h"

#include "engine/scene/Describer.h"
#include "engine/ui/ScrollView.h"

namespace tumbra {
namespace {

constexpr float kOpenViewportBottom = -85;

// Moves only the bottom edge. With y 50, height 200 and pivot 0.5 the edges are -50 and 150; a
// bottom of -85 makes the height 235.
void SetBottomOffset(Object& object, float bottom) {
    const Layout& layout = object.GetLayout();
    const Vec2 bottomLeft = Vec2(layout.position) - layout.size * layout.pivot;
    object.SetOffsets({bottomLeft.x, bottom}, bottomLeft + layout.size);
}

}  // namespace

TUMBRA_COMPONENT(DialogBuyBundle);

void DialogBuyBundle::MoreButtonOnClick() {
    ShopList::MoreButtonOnClick();
    SetBottomOffset(*scrollRect->content->Parent(), kOpenViewportBottom);
    scrollRect->SetNormalizedPosition({0, 0});
}

}  // namespace tumbra
