// Opens a window as the game does, presents one cleared frame, says so on standard error, and waits to be
// closed. Its launch time and memory are the floor that the game's are measured against.
//
// With --redraw it clears and presents a frame 60 times a second instead, paced as the game's loop paces its
// own: the floor for the processor time of a window that shows the same picture on and on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <SDL.h>

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr int kFrameRate = 60;

struct Settings {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool redraw = false;
};

/// `[WxH] [--redraw]`; a size that is not `WxH` leaves the default.
Settings ParseSettings(int argc, char** argv) {
    Settings settings;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        int width = 0;
        int height = 0;
        if (argument == "--redraw") {
            settings.redraw = true;
        } else if (std::sscanf(argv[index], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            settings.width = width;
            settings.height = height;
        }
    }
    return settings;
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

void PresentCleared(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void WaitUntilClosed() {
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
}

/// A late frame is not made up for.
void RedrawUntilClosed(SDL_Renderer* renderer) {
    using Clock = std::chrono::steady_clock;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / kFrameRate;
    for (Clock::time_point next = Clock::now();;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return;
        }
        PresentCleared(renderer);
        next = std::max(next + period, Clock::now());
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = ParseSettings(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start the video");
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return Fail("cannot draw in the window");

    PresentCleared(renderer);
    std::fputs("The first frame is on screen.\n", stderr);
    if (settings.redraw) {
        RedrawUntilClosed(renderer);
    } else {
        WaitUntilClosed();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
