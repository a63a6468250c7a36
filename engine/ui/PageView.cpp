/*
 * Scrolls sideways in whole pages, one for each active child of the content. GoToPage only records
 * the page and announces it; Coast is what moves the offset towards that page. Releases and the
 * wheel therefore just choose a page. The offsets are worked out afresh from the children on each
 * use, so pages may come and go.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Describer.h"
#include "engine/ui/ActiveChildren.h"

namespace tumbra {
namespace {

/// A release faster than this, in canvas units a second, turns the page however short the drag was.
constexpr float kFlickSpeed = 400;

// Needs at least one offset, or the upper bound would fall below the lower; PageOffsets sees to
// that.
int ClampPage(int page, const std::vector<float>& offsets) {
    return std::clamp(page, 0, static_cast<int>(offsets.size()) - 1);
}

}  // namespace

TUMBRA_COMPONENT(PageView);

PageView::PageView() {
    horizontal = true;
    vertical = false;
}

void PageView::Describe(Describer& type) {
    ScrollView::Describe(type);
    type.Field("startingPage", &PageView::startingPage);
    type.Message("NextPage", &PageView::NextPage).Message("PreviousPage", &PageView::PreviousPage);
}

void PageView::GoToPage(int page) {
    page = ClampPage(page, PageOffsets());
    // The new page is stored before the signal goes out, so a listener that calls GoToPage again
    // compares against it.
    if (std::exchange(page_, page) != page) pageChanged.Emit(page);
}

Rect PageView::Limits() const {
    // The extremes are searched for, as the children need not stand in order of position.
    const auto [first, last] = std::ranges::minmax(PageOffsets());
    return {{first, 0}, {last, 0}};
}

void PageView::Coast(float seconds) {
    const std::vector<float> offsets = PageOffsets();
    const bool starts = std::exchange(startedAt_, startingPage) != startingPage;
    // Clamped again each time because pages may have vanished: on page 4 with three left, this
    // gives 2, and GoToPage below announces it. A changed startingPage is jumped to without
    // gliding.
    const int page = ClampPage(starts ? startingPage : page_, offsets);
    const float target = offsets[static_cast<std::size_t>(page)];
    JumpTo({starts ? target : Approach(offset_.x, target, seconds), 0});
    GoToPage(page);
}

void PageView::OnRelease(bool clicked) {
    ScrollView::OnRelease(clicked);
    const std::vector<float> offsets = PageOffsets();
    const auto distance = [&](float offset) { return std::abs(offset - offset_.x); };
    int page = static_cast<int>(std::ranges::min_element(offsets, {}, distance) - offsets.begin());
    // With pages at 0 and 400, a fast release at 90 is still nearest page 0 and turns to 1; at 250
    // the nearest is already 1, so speed adds nothing.
    if (page == page_ && std::abs(velocity_.x) > kFlickSpeed) page += velocity_.x > 0 ? 1 : -1;
    GoToPage(page);
}

bool PageView::OnWheel(float notches) {
    GoToPage(page_ + (notches < 0 ? 1 : -1));
    return true;
}

std::vector<float> PageView::PageOffsets() const {
    std::vector<float> offsets;
    if (content) {
        // The offset that centres a page in the view: with the content's left edge at -500 and a
        // view 400 wide, a page centred at -300 gets 0 and one at 100 gets 400.
        const float origin = content->LocalRect().min.x + View().Size().x / 2;
        for (const Object* page : ActiveChildren(*content)) {
            offsets.push_back(page->LocalPosition().x + page->LocalRect().Center().x - origin);
        }
    }
    if (offsets.empty()) offsets.push_back(0);
    return offsets;
}

}  // namespace tumbra
