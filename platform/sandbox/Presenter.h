#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Ads.h"

namespace tumbra::platform {

/// Shows the player what a real service would show in a window of its own. Main thread only.
class Presenter {
public:
    /// The answer of a card's close button and of the back key.
    static constexpr std::string_view kClose = "close";
    /// The answer of a card that has counted down to its end.
    static constexpr std::string_view kElapsed = "elapsed";

    struct Card {
        std::string layout;                        ///< The template "Sandbox/<layout>".
        std::map<std::string, std::string> texts;  ///< By the name of the object that shows each.
        std::string variant{};                     ///< The name of an inactive part to switch on, if any.
    };

    /// From the top left of the screen.
    struct Pixel {
        int x = 0;
        int y = 0;
    };

    struct Banner {
        BannerSize size;
        std::variant<BannerPosition, Pixel> place = BannerPosition::Bottom;
    };

    virtual ~Presenter() = default;

    /// Covers the game, which stands still, until the card answers. That happens exactly once, in a later
    /// frame. Cards take turns.
    virtual void Present(Card card, std::function<void(std::string_view answer)> onAnswer) = 0;

    /// Shows or moves the banner of that id. The game goes on around it.
    virtual void ShowBanner(int id, const Banner& banner) = 0;
    virtual void HideBanner(int id) = 0;
    virtual Pixel PixelSizeOf(BannerSize size) const = 0;
};

}  // namespace tumbra::platform
