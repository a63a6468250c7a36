#pragma once

#include <deque>
#include <map>

#include "engine/base/Handle.h"
#include "platform/sandbox/Presenter.h"

namespace tumbra {

class Object;

/// Draws the sandbox's cards and banners on canvases of their own, above the game and across its scenes.
class CanvasPresenter final : public platform::Presenter, public Tracked {
public:
    void Present(Card card, std::function<void(std::string_view)> onAnswer) override;
    void ShowBanner(int id, const Banner& banner) override;
    void HideBanner(int id) override;
    Pixel PixelSizeOf(platform::BannerSize size) const override;

private:
    struct Request {
        Card card;
        std::function<void(std::string_view)> onAnswer;
    };

    void ShowFirst();
    void Finish(const std::string& answer);

    std::deque<Request> requests_;  ///< The first is on the screen.
    std::map<int, Handle<Object>> banners_;
};

}  // namespace tumbra
