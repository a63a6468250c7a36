#pragma once

#include "platform/InputEvent.h"
#include "platform/sdl/SdlRenderer.h"

union SDL_Event;

namespace tumbra::platform {

/// A resizable portrait window. When it is wider than 3:4 the game stands in its middle, between bars.
class Window final : public SdlRenderer {
public:
    class Listener {
    public:
        virtual void OnInput(const InputEvent& event) = 0;
        virtual void OnFocus(bool focused) = 0;
        virtual void OnMinimize(bool minimized) = 0;
        virtual void OnClose() = 0;

    protected:
        ~Listener() = default;
    };

    /// A size of 0 fits the window to the desktop. Throws when there is no display.
    Window(const char* title, int width, int height);
    ~Window() override { DropFrames(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Bitmap& icon);
    /// Hands over what has happened since the last call; with `wait`, sleeps until something does.
    void DeliverEvents(Listener& listener, bool wait);

    /// In the display's own pixels, of which a high-density screen has several to a point.
    PixelRect Viewport() const override;
    /// Shows the frame when it has been drawn on since it was last shown, or when the window needs it again.
    void Present() override;

private:
    SDL_Renderer* Output() override { return renderer_.get(); }
    SDL_Renderer* Screen() override;

    void StartVideo();
    /// Notes what makes the window show its frame again, or draw it whole.
    void NoteOutputEvent(const SDL_Event& event);
    std::optional<InputEvent> ToInput(const SDL_Event& event) const;
    /// The position is in the window's points.
    InputEvent PointerEvent(InputEvent::Kind kind, float x, float y) const;

    std::optional<SdlSubsystem> video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    /// The window has lost what it showed, or shows something else.
    bool mustShow_ = true;
};

}  // namespace tumbra::platform
