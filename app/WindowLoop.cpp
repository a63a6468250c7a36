#include "app/WindowLoop.h"

#include <functional>
#include <random>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Application.h"
#include "app/FrameMeter.h"
#include "app/Options.h"
#include "app/Services.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/DiskResources.h"
#include "platform/desktop/Paths.h"
#include "platform/desktop/SystemClock.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/Window.h"

namespace tumbra {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr int kIconSide = 256;
constexpr int kLargeBlockBytes = 256 * 1024;

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

Vec2 ScreenSizeOf(const platform::Window& window) {
    const platform::PixelRect viewport = window.Viewport();
    return {viewport.width, viewport.height};
}

/// Steps and draws the game at its frame rate. A minimised window stands for an app in the background: the
/// game is paused and silent, and the loop only waits for events.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, so nothing is destroyed through a base.
class WindowLoop final : private platform::Window::Listener {
public:
    WindowLoop(platform::Window& window, platform::SdlAudio& audio, Engine& game)
        : window_(window), audio_(audio), game_(game) {}

    /// `afterFirstFrame` is what can wait until the player sees the game.
    void Run(const std::function<void()>& afterFirstFrame) {
        bool isFirst = true;
        while (!closed_ && !App::WantsToQuit()) {
            window_.DeliverEvents(*this, minimized_);
            if (minimized_ || closed_) continue;
            RunFrame();
            if (std::exchange(isFirst, false)) afterFirstFrame();
            SleepUntilNextFrame();
        }
        game_.Shutdown();
    }

private:
    void RunFrame() {
        if (const Vec2 size = ScreenSizeOf(window_); size != Screen::Size()) game_.SetScreenSize(size);
        const FrameClock::time_point now = FrameClock::now();
        game_.Step(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
        game_.Draw();
        window_.Present();
        if (App::IsDevelopmentBuild()) meter_.Count(window_.DrawCalls(), CountedRedraws());
    }

    /// A late frame is not made up for, and the wait for the display counts as sleep.
    void SleepUntilNextFrame() {
        const auto period =
            FrameClock::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
        nextFrame_ = std::max(nextFrame_ + period, FrameClock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    void OnInput(const platform::InputEvent& event) override { Single<Input>().Push(event); }
    void OnClose() override { closed_ = true; }
    void OnFocus(bool focused) override {
        if (std::exchange(focused_, focused) != focused) game_.SetFocus(focused);
    }
    void OnMinimize(bool minimized) override {
        if (std::exchange(minimized_, minimized) == minimized) return;
        game_.SetPaused(minimized);
        audio_.SetPaused(minimized);
    }

    platform::Window& window_;
    platform::SdlAudio& audio_;
    Engine& game_;
    FrameMeter meter_;
    FrameClock::time_point lastFrame_ = FrameClock::now();
    FrameClock::time_point nextFrame_ = lastFrame_;
    bool focused_ = true;
    bool minimized_ = false;
    bool closed_ = false;
};

/// Art is rasterised on helper threads. The C library would raise its bar for giving large blocks a mapping
/// of their own as they are freed, and so keep the pixels of large pictures in the helpers' pools once they
/// are on the atlas; a fixed bar gives them back at once.
void ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void SetIcon(platform::Window& window, const platform::Resources& resources) {
    const std::string svg = resources.Read("Art/brand/icon.svg").value_or("");
    if (const auto icon = window.RasterizeSvg(svg, kIconSide, kIconSide)) window.SetIcon(*icon);
}

}  // namespace

void PlayInWindow(const Options& options) {
    ReturnLargeBlocksAtOnce();
    platform::DiskResources resources;
    if (!resources.Exists(fmt::format("Scenes/{}.xml", options.scene))) {
        throw std::runtime_error("there is no scene called " + options.scene);
    }
    platform::DiskFiles files(options.dataFolder ? *options.dataFolder : platform::UserDataFolder().string());
    platform::SystemClock clock;
    platform::DesktopDevice device;
    const Options::Size size = options.size.value_or(Options::Size{});
    platform::Window window("Tumbra", size.width, size.height);
    platform::SdlAudio audio;
    if (!audio.HasDevice()) Log::Warning("There is no sound device; the game runs silent.");

    const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
    Log::Info("The seed is {}.", seed);
    Application game({files, resources, clock, device, window, audio, ScreenSizeOf(window), seed,
                      options.developmentBuild},
                     options.scene);
    const ServiceThreads threads;
    game.Step(0);
    if (Scene::ActiveName().empty()) throw std::runtime_error("the first scene did not load");
    WindowLoop(window, audio, game).Run([&] { SetIcon(window, resources); });
}

}  // namespace tumbra
