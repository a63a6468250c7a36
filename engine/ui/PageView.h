#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/ScrollView.h"

namespace tumbra {

/// A horizontal scroll view that comes to rest with one page in its middle. The pages are the active children
/// of `content`, counted from 0.
class PageView : public ScrollView {
public:
    PageView();
    static void Describe(Describer& type);

    int CurrentPage() const { return page_; }
    /// Glides to the page, or to the nearest one that exists.
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    /// The view jumps there in its first frame, and again whenever this changes.
    int startingPage = 0;
    Signal<int> pageChanged;

private:
    Rect Limits() const override;
    void Coast(float seconds) override;
    void OnRelease(bool clicked) override;
    bool OnWheel(float notches) override;

    /// For each page, the offset that centres it. Never empty.
    std::vector<float> PageOffsets() const;

    int page_ = 0;
    std::optional<int> startedAt_;
};

}  // namespace tumbra
