// Opens a window as the game does, presents one cleared frame, says so on standard error, and waits to be
// closed. Its launch time and memory are the floor that the game's are measured against.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

struct Size {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

/// `WxH`, or the default for anything else.
Size ParseSize(int argc, char** argv) {
    Size size;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &size.width, &size.height) == 2 && size.width > 0 &&
        size.height > 0) {
        return size;
    }
    return {};
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const Size size = ParseSize(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start the video");
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return Fail("cannot draw in the window");

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("The first frame is on screen.\n", stderr);

    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
