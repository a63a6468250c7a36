/*
 * Runs a list that starts at its top and shows five further rows when the player asks for more.
 * The rows and the button are changed only through their active state.
 */
#include "shop/views/ShopList.h"

#include "engine/scene/Describer.h"
#include "engine/ui/ScrollView.h"

namespace tumbra {
namespace {

/// How long the list keeps from coasting after it has grown.
constexpr float kSettleSeconds = 0.3f;

}  // namespace

void ShopList::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("moreButton", &ShopList::moreButton)
        .Field("scrollRect", &ShopList::scrollRect)
        .Field("o1", &ShopList::o1)
        .Field("o2", &ShopList::o2)
        .Field("o3", &ShopList::o3)
        .Field("o4", &ShopList::o4)
        .Field("o5", &ShopList::o5);
    type.Message("MoreButtonOnClick", &ShopList::MoreButtonOnClick);
}

void ShopList::OnStart() {
    // A vertical position of 1 is the top of the list, 0 its end.
    scrollRect->SetNormalizedPosition({0, 1});
}

void ShopList::MoreButtonOnClick() {
    // Inertia is off while the content grows, so leftover speed does not carry the list away; it
    // returns after 0.3 seconds.
    scrollRect->inertia = false;
    for (const Handle<Object>& row : {o1, o2, o3, o4, o5})
        row->SetActive(true);
    moreButton->SetActive(false);
    CallAfter(kSettleSeconds, [this] { scrollRect->inertia = true; });
}

}  // namespace tumbra
