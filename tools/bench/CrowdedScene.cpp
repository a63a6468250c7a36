// A scene of 1,500 objects with 50 running tweens. The aims: a step in 50 microseconds, and 40 draw calls.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/HeadlessHost.h"

namespace tumbra {
namespace {

// Three objects each.
constexpr int kBricks = 400;
// Together 400 * 3 + 100 * 3 = 1,500 objects; the camera and the canvas come on top.
constexpr int kCounters = 100;
// At most kBricks, since each tween moves a brick of its own.
constexpr int kTweens = 50;

/// Counts the draw calls and carries none out, so that the time is the engine's and not the graphics
/// driver's.
class CountingRenderer final : public platform::SdlRenderer {
public:
    std::unique_ptr<platform::Texture> CreateTexture(int width, int height) override {
        return std::make_unique<NoTexture>(width, height);
    }
    void BeginFrame(bool) override {
        // Both counts start again with each frame, so what is read after a run belongs to the last
        // frame drawn.
        drawCalls = 0;
        quads = 0;
    }
    void BeginPart(platform::PixelRect) override {}
    void Fill(platform::PixelRect, platform::Rgba) override {}
    void Draw(const platform::Texture&, platform::Blend, std::optional<platform::PixelRect>,
              std::span<const platform::Vertex>, std::span<const int> indices) override {
        ++drawCalls;
        // A quad is two triangles of three indices each, so a call with 18 indices adds 3.
        quads += static_cast<int>(indices.size()) / kIndicesPerQuad;
    }
    void Present() override {}
    platform::PixelRect Viewport() const override { return {}; }

    int drawCalls = 0;
    /// Shows that the frame holds the whole scene.
    int quads = 0;

private:
    static constexpr int kIndicesPerQuad = 6;

    // Has a size, as the base class demands, but drops the pixels written to it.
    struct NoTexture final : platform::Texture {
        using Texture::Texture;
        void Write(int, int, const platform::Bitmap&) override {}
    };

    SDL_Renderer* Output() override { return nullptr; }
};

std::string SceneXml() {
    constexpr const char* kColors[] = {"blue", "green", "pink", "red", "yellow"};
    std::string xml = R"(<Scene><Object name="Camera" pos="3.5 4.8"><Camera/></Object>)";
    for (int brick = 0; brick < kBricks; ++brick) {
        // Eight bricks to a row, the rows 0.2 apart, 50 rows in all. Brick 13 lands in column 5 of
        // row 1, at height 0.2, and is red, since 13 % 5 is 3.
        const int row = brick / 8;
        xml += fmt::format(R"(<Object tag="Brick" pos="{} {}"><BoxCollider/>
                                <Object><Sprite picture="bricks/classic/{}_1"/></Object>
                                <Object pos="0 0 -0.1"><Sprite picture="bricks/ice_1"/></Object>
                              </Object>)",
                           brick % 8, row * 0.2, kColors[brick % std::size(kColors)]);
    }
    xml += R"(<Object><Canvas sortOrder="1"/>)";
    for (int counter = 0; counter < kCounters; ++counter) {
        // Five columns from -290 to 290 and twenty rows from -600 to 578. Counter 7 stands at 0,
        // -538 and shows 259. The division comes before the multiplication and drops the
        // remainder, which keeps the five of a row at one height.
        xml += fmt::format(R"(<Object pos="{} {}" size="140 60"><Image picture="ui/pill"/><Button/>
                                <Object pos="-50 0" size="40 40"><Image picture="icons/gem"/></Object>
                                <Object size="80 50"><Text text="{}" outline="4"/></Object>
                              </Object>)",
                           counter % 5 * 145 - 290, counter / 5 * 62 - 600, counter * 37);
    }
    return xml + "</Object></Scene>";
}

// Does the loading, the first step and the first draw in its constructor, outside the timed loops,
// so that the benchmarks measure a scene that is already up.
struct CrowdedScene {
    CrowdedScene() {
        // The resource has to be there before Load asks for it by name.
        host.resources.Add("Scenes/Crowded.xml", SceneXml());
        Scene::Load("Crowded");
        host.Step(engine);
        const std::vector<Handle<Object>> bricks = FindTagged("Brick");
        // If the scene holds fewer tagged bricks than tweens, at throws, and no half-empty scene
        // is measured.
        for (std::size_t brick = 0; brick < kTweens; ++brick) {
            // Ping-pong keeps the tweens running for as long as the benchmark lasts. Tweens that
            // ended after half a second would leave the later frames with less to do.
            tween::MoveBy(*bricks.at(brick), {1, 0, 0}, {.time = 0.5f, .loop = Loop::PingPong});
        }
        host.Step(engine);
        engine.Draw();
    }

    platform::TemporaryFolder folder;
    HeadlessHost host{folder.Path()};
    CountingRenderer renderer;
    // Takes everything from the host but the renderer, which is the counting one. It is declared
    // last because it is built from the members above and must be destroyed before them.
    Engine engine{{host.files, host.resources, host.clock, host.device, renderer, host.audio}};
};

// The logic alone; what the benchmark below takes longer is the cost of preparing the draw calls.
void StepCrowdedScene(benchmark::State& state) {
    CrowdedScene scene;
    for ([[maybe_unused]] auto frame : state) {
        scene.host.Step(scene.engine);
    }
}

void StepAndDrawCrowdedScene(benchmark::State& state) {
    CrowdedScene scene;
    for ([[maybe_unused]] auto frame : state) {
        scene.host.Step(scene.engine);
        scene.engine.Draw();
    }
    // Set after the loop, from the last frame, so they are figures per frame and not sums.
    state.counters["drawCalls"] = scene.renderer.drawCalls;
    state.counters["quads"] = scene.renderer.quads;
}

BENCHMARK(StepCrowdedScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAndDrawCrowdedScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbra
