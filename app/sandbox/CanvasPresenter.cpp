/*
 * Shows the sandbox's cards one at a time and its banners side by side, as objects built from
 * templates that outlive a scene change. A card request waits in a queue until it reaches the
 * front; ShowFirst opens it, and its answer goes through the main thread to Finish, which removes
 * it, opens the next and calls back. Banners skip the queue and are kept by id. Sizes come in
 * points and are converted to canvas units or to screen pixels.
 */
#include "app/sandbox/CanvasPresenter.h"

#include "app/sandbox/SandboxCard.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Registry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"

namespace tumbra {
namespace {

using platform::BannerPosition;
using platform::BannerSize;
using platform::Presenter;

/// The reference screen is a phone of 375 points.
constexpr float kUnitsPerPoint = 2;

Object& Open(std::string_view layout) {
    Object& root = Instantiate(Template::Load(fmt::format("Sandbox/{}", layout)));
    root.KeepAcrossScenes();
    return root;
}

// Texts are matched by the name of the object that carries them; one without an entry keeps what
// the template gave it.
void FillTexts(const Object& root, const std::map<std::string, std::string>& texts) {
    for (const Handle<Text>& text : root.FindAllInChildren<Text>(true)) {
        const auto entry = texts.find(text->Owner().Name());
        if (entry != texts.end()) text->text = entry->second;
    }
}

// Searches the whole tree below the parent and goes on after a match, so several parts of one
// variant can share a name.
void SwitchOn(const Object& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) child->SetActive(true);
        SwitchOn(*child, name);
    }
}

Vec2 AnchorOf(BannerPosition position) {
    // Indexed by the enum's value: the entries must keep the order of BannerPosition, and a new
    // position needs its own. In y, 1 is the top.
    constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    return kAnchors[static_cast<int>(position)];
}

Layout LayoutOf(const Presenter::Banner& banner) {
    Layout layout{.size = Vec2(banner.size.width, banner.size.height) * kUnitsPerPoint};
    const auto* pixel = std::get_if<Presenter::Pixel>(&banner.place);
    // Pixels count down from the top left corner while canvas units count up, hence the minus. At
    // half a unit per pixel, (10, 20) becomes (5, -10).
    if (pixel) layout.position = Vec3(pixel->x, -pixel->y, 0) * Canvas::UnitsPerPixel();
    layout.anchorMin = layout.anchorMax = layout.pivot =
        AnchorOf(pixel ? BannerPosition::TopLeft : std::get<BannerPosition>(banner.place));
    // Anchors on both edges make a smart banner follow the width of its parent.
    if (banner.size.kind == BannerSize::Kind::Smart) {
        layout.anchorMin.x = 0;
        layout.anchorMax.x = 1;
    }
    return layout;
}

}  // namespace

void CanvasPresenter::Present(Card card, std::function<void(std::string_view)> onAnswer) {
    requests_.push_back({std::move(card), std::move(onAnswer)});
    // A size of 1 means that nothing was showing. Otherwise Finish opens this card when its turn
    // comes.
    if (requests_.size() == 1) ShowFirst();
}

void CanvasPresenter::ShowFirst() {
    // The answer waits for the next frame, when the card is gone and the game runs again.
    const auto answer = [this](const std::string& text) { MainThread::Post([this, text] { Finish(text); }); };
    const bool shown = Guarded("a sandbox card", [&] {
        const Card& card = requests_.front().card;
        Object& root = Open(card.layout);
        FillTexts(root, card.texts);
        if (!card.variant.empty()) SwitchOn(root, card.variant);
        root.Get<SandboxCard>().answered.Subscribe(*this, answer);
        Single<Input>().Cancel();
    });
    // A card that could not be opened counts as closed; without an answer it would block the queue
    // for good.
    if (!shown) answer(std::string(kClose));
}

void CanvasPresenter::Finish(const std::string& answer) {
    // Taken off the queue before the callback runs, because that may call Present again. With
    // nothing else waiting, the new card then opens at once; otherwise it joins the end.
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    if (!requests_.empty()) ShowFirst();
    request.onAnswer(answer);
}

void CanvasPresenter::ShowBanner(int id, const Banner& banner) {
    Handle<Object>& root = banners_[id];
    // An id that already has its banner keeps the object and just gets the new layout.
    if (!root) root = Open(banner.size == platform::kMediumRectangle ? "MediumRectangle" : "Banner");
    root->Child("pnlBanner").SetLayout(LayoutOf(banner));
}

void CanvasPresenter::HideBanner(int id) {
    // An unknown id yields an empty node, and nothing happens.
    const auto entry = banners_.extract(id);
    if (entry && entry.mapped()) entry.mapped()->Destroy();
}

Presenter::Pixel CanvasPresenter::PixelSizeOf(BannerSize size) const {
    // Points become units and then pixels: at half a unit per pixel, 320x50 points are 640x100
    // units and 1280x200 pixels.
    Vec2 pixels = Vec2(size.width, size.height) * kUnitsPerPoint / Canvas::UnitsPerPixel();
    if (size.kind == BannerSize::Kind::Smart) pixels.x = Screen::Width();
    return {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y))};
}

}  // namespace tumbra
