/*
 * Opens the game's window, turns SDL's events into listener calls and puts finished frames on
 * display. DeliverEvents first lets NoteOutputEvent record whether the window needs showing again
 * or the kept frame is lost, then passes the event on. Present shows a frame drawn straight on the
 * window, or copies the kept one there. Drawing and pointer positions share Viewport, which is
 * worked out anew from the window's pixel size at each call, so they agree on where the game lies.
 */
#include "platform/sdl/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "platform/sdl/Pictures.h"

namespace tumbra::platform {
namespace {

using Kind = InputEvent::Kind;

/// Fills the bars beside the game in a window of another shape.
constexpr SDL_Color kBarColor{0x1c, 0x12, 0x2e, 0xff};
constexpr SDL_Point kPhoneSize{750, 1334};
constexpr SDL_Point kSmallestSize{200, 200};
constexpr float kWidestShape = 3.0f / 4;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

SDL_Point SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPhoneSize;
    // The smaller ratio makes both sides fit. A usable area of 1920 by 1080 is limited by its
    // height: 1080 / 1334 times 0.9 is about 0.73, for a window of about 546 by 972.
    const float scale = kShareOfDesktop * std::min(static_cast<float>(desktop.w) / kPhoneSize.x,
                                                   static_cast<float>(desktop.h) / kPhoneSize.y);
    return {static_cast<int>(kPhoneSize.x * scale), static_cast<int>(kPhoneSize.y * scale)};
}

SDL_Point SizeInPoints(SDL_Window* window) {
    SDL_Point size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

SDL_Point SizeInPixels(SDL_Renderer* renderer) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    // The back key's code lies above the range accepted below, so it has to become Escape first.
    const SDL_Keycode code = event.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.keysym.sym;
    // Drops held-key repeats and codes outside 1 to 127, such as those of arrow and function keys,
    // so that the cast to char loses nothing.
    if (event.repeat != 0 || code <= SDLK_UNKNOWN || code > SDLK_DELETE) return std::nullopt;
    return InputEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                      .key = static_cast<char>(code)};
}

void DeliverWindowEvent(const SDL_WindowEvent& event, Window::Listener& listener) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return listener.OnFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return listener.OnMinimize(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return listener.OnMinimize(false);
    }
}

}  // namespace

Window::Window(const char* title, int width, int height) {
    // Lasts for the whole constructor, and standard error comes back even when a step below
    // throws.
    const QuietDrivers quiet;
    StartVideo();
    // If either side is zero or negative, both are ignored and the desktop decides.
    const SDL_Point size = width > 0 && height > 0 ? SDL_Point{width, height} : SizeForDesktop();
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);

    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // The fallback does not ask for vertical sync, so presenting may then return without waiting
    // for the display.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) ThrowSdlError("cannot draw in the window");
    // Only now, because SDL makes the window anew for OpenGL.
    SDL_ShowWindow(window_.get());
}

void Window::StartVideo() {
    // Touches arrive as finger events already; SDL's imitation mouse events would deliver each of
    // them twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!video_.emplace(SDL_INIT_VIDEO).IsRunning()) ThrowSdlError("there is no display");

    // SDL's last resort is a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment, so a driver that was asked for by name is accepted
    // even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display; tumbra-drive plays without one");
    }
    // An input method would otherwise take the keys.
    SDL_StopTextInput();
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL keeps a copy of its own, so the surface may go at the end of this call.
    SDL_SetWindowIcon(window_.get(), SurfaceOver(icon).get());
}

void Window::DeliverEvents(Listener& listener, bool wait) {
    // With a null argument SDL waits but leaves the event in the queue, for the loop below to
    // take.
    if (wait) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Comes before the listener, so that the output's state is already up to date if the
        // listener reacts by drawing.
        NoteOutputEvent(event);
        if (event.type == SDL_QUIT) {
            listener.OnClose();
        } else if (event.type == SDL_WINDOWEVENT) {
            DeliverWindowEvent(event.window, listener);
        } else if (const std::optional<InputEvent> input = ToInput(event)) {
            listener.OnInput(*input);
        }
    }
}

void Window::NoteOutputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept texture's contents are gone. Its version becomes 0, and Present will not
            // show it until it has been drawn whole again.
            ForgetFrame();
            mustShow_ = true;
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    // The window's contents may be out of date although the game has drawn nothing
                    // new, so Present must copy the kept frame again.
                    mustShow_ = true;
            }
    }
}

PixelRect Window::Viewport() const {
    const SDL_Point size = SizeInPixels(renderer_.get());
    // The game is at most three quarters as wide as it is high. In 1920 by 1080 pixels it is 810
    // wide and starts at 555; in 750 by 1334 it takes the full width and starts at 0.
    const int width = std::min(size.x, static_cast<int>(static_cast<float>(size.y) * kWidestShape));
    // Each side is at least 1, so that a window without any area still gives a size that a texture
    // can have.
    return {(size.x - width) / 2, 0, std::max(width, 1), std::max(size.y, 1)};
}

SDL_Renderer* Window::Screen() {
    SDL_Renderer* output = renderer_.get();
    // SDL applies the viewport and clip to the current target, so the window has to become the
    // target before they are set.
    if (SDL_SetRenderTarget(output, nullptr) != 0) ThrowSdlError("cannot draw in the window");
    SDL_RenderSetViewport(output, nullptr);
    SDL_RenderSetClipRect(output, nullptr);
    const PixelRect viewport = Viewport();
    // Bars exist only where the game is narrower than the window; otherwise the clear is saved.
    if (viewport.width < SizeInPixels(output).x) {
        SDL_SetRenderDrawColor(output, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderClear(output);
    }
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    // From here on, 0, 0 means the game's own top left corner, not the window's.
    SDL_RenderSetViewport(output, &area);
    return output;
}

void Window::Present() {
    // This also resets the mark, so a second call without drawing in between finds nothing new.
    const bool isNew = TakeNewDrawing();
    // The picture is already in the window's back buffer, and copying an older kept frame would
    // cover it.
    if (isNew && IsOnScreen()) {
        SDL_RenderPresent(renderer_.get());
        mustShow_ = false;
        return;
    }
    // A frame drawn straight on the screen is not kept: the next drawing keeps one, for this to show.
    SDL_Texture* frame = KeptFrame();
    // The version is also 0 when the kept frame's size no longer matches the viewport, as after a
    // resize. Returning here leaves mustShow_ set, so the request waits until a frame fits.
    if (!frame || FrameVersion() == 0 || (!isNew && !mustShow_)) return;
    mustShow_ = false;
    SDL_Renderer* output = Screen();
    // Without rectangles the whole frame fills the viewport that Screen has set, and as the sizes
    // match, nothing is scaled.
    SDL_RenderCopy(output, frame, nullptr, nullptr);
    SDL_RenderPresent(output);
}

std::optional<InputEvent> Window::ToInput(const SDL_Event& event) const {
    const auto mouse = [this](Kind kind, int x, int y) {
        return PointerEvent(kind, static_cast<float>(x), static_cast<float>(y));
    };
    const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
        // A touchpad reports fingers too, beside moving the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        // SDL gives finger positions as shares of the window from 0 to 1, while PointerEvent
        // expects points: 0.5 in a window 400 points wide becomes 200.
        const SDL_Point size = SizeInPoints(window_.get());
        InputEvent input = PointerEvent(kind, event.tfinger.x * static_cast<float>(size.x),
                                        event.tfinger.y * static_cast<float>(size.y));
        // A touch with id 0 becomes finger 1.
        input.finger = 1 + static_cast<std::uint16_t>(event.tfinger.fingerId);
        return input;
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons give no input at all, neither when pressed nor when released.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return mouse(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            // In a wheel event the plain x and y are scroll amounts; the pointer's place has
            // fields of its own.
            InputEvent input = mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise amount keeps the fractions of a step that touchpads and smooth wheels
            // report.
            input.wheel = event.wheel.preciseY;
            return input;
        }
        case SDL_FINGERDOWN:
            return finger(Kind::PointerDown);
        case SDL_FINGERMOTION:
            return finger(Kind::PointerMove);
        case SDL_FINGERUP:
            return finger(Kind::PointerUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent(event.key);
        default:
            return std::nullopt;
    }
}

InputEvent Window::PointerEvent(Kind kind, float x, float y) const {
    // Pixels per point, which is above 1 on a high-density display. With 960 by 540 points over
    // 1920 by 1080 pixels it is 2, and the game starts at pixel 555, so a click at 300, 100
    // becomes 45, 200.
    const float density = static_cast<float>(SizeInPixels(renderer_.get()).y) /
                          static_cast<float>(SizeInPoints(window_.get()).y);
    // A pointer over the left bar gets a negative x. The game always starts at the top edge, so y
    // needs no shift.
    return {.kind = kind, .x = x * density - static_cast<float>(Viewport().x), .y = y * density};
}

}  // namespace tumbra::platform
