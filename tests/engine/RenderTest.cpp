/*
 * Draws small scenes and checks both the pixels that come out and the work it took to make them.
 * Pixel tests take a shot with the host's renderer and probe single points, while tests of cost
 * put a counting renderer in its place and look at draw calls and rasterised widths. Art passes
 * from a picture through rasterising to a place on the atlas, so many tests fill the atlas on
 * purpose to see what is freed, kept or made again. Work done ahead of time finishes over later
 * frames, so those tests keep drawing until it is over.
 */
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "engine/Run.h"
#include "engine/data/Fields.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Frame.h"
#include "engine/render/Image.h"
#include "engine/render/PictureSource.h"
#include "engine/render/RasterBatch.h"
#include "engine/render/TemplateAhead.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

// Packed as red, green and blue from the high byte down, the way ColorAt returns a pixel, so that
// the two can be compared directly.
constexpr int kBlack = 0x000000;
constexpr int kRed = 0xff0000;
constexpr int kGreen = 0x00ff00;
constexpr int kBlue = 0x0000ff;

/// Counts what the engine asks of the renderer, and draws nothing.
class CountingRenderer : public platform::Renderer {
public:
    std::unique_ptr<platform::Texture> CreateTexture(int width, int height) override {
        return std::make_unique<Blank>(width, height);
    }
    /// Keeps no frame, so that each is drawn whole.
    std::uint64_t FrameVersion() const override { return 0; }
    // Starting from zero each time makes drawCalls the count of the latest frame alone, however
    // many were drawn before it.
    void BeginFrame(bool) override { drawCalls = 0; }
    void BeginPart(platform::PixelRect) override {}
    void Fill(platform::PixelRect, platform::Rgba) override {}
    void DrawOnSpare(bool) override {}
    bool IsExact() override { return true; }
    void Draw(const platform::Texture&, platform::Blend, std::optional<platform::PixelRect>,
              std::span<const platform::Vertex>, std::span<const int>) override {
        ++drawCalls;
    }
    platform::Bitmap ReadPixels() override { return {}; }
    void Present() override {}
    /// Every picture is half-transparent white, which hides nothing and shows everywhere; a document that
    /// says "broken" cannot be rasterised.
    std::optional<platform::Bitmap> RasterizeSvg(std::string_view svg, int width, int height) override {
        // Art made ahead can be rasterised while the test goes on, so the list of widths is only
        // touched under this lock here, and Rasterised takes the same one.
        const std::scoped_lock hold(rasterLock);
        // Noted before the check for broken art, so a failed attempt counts as well and a test can
        // see whether it is tried again.
        rasterWidths.push_back(width);
        if (svg.find("broken") != std::string_view::npos) return std::nullopt;
        return platform::Bitmap{width, height,
                                std::vector(std::size_t(width * height), platform::Rgba{255, 255, 255, 128})};
    }
    std::optional<platform::Bitmap> DecodeImage(std::string_view) override { return {}; }
    std::string EncodePng(const platform::Bitmap&) override { return {}; }

    int drawCalls = 0;
    std::mutex rasterLock;
    std::vector<int> rasterWidths;

private:
    class Blank : public platform::Texture {
    public:
        using Texture::Texture;

    private:
        void Write(int, int, const platform::Bitmap&) override {}
    };
};

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        // The left half is red and the right half blue, so a probe tells which part of the picture
        // landed on a pixel, and whether it was mirrored or shifted.
        AddResource("Art/test/halves.svg", R"(<svg width="40" height="40">
            <rect width="20" height="40" fill="#f00"/><rect x="20" width="20" height="40" fill="#00f"/></svg>)");
        // The red border is 10 wide while the slices are 14, so each corner slice holds some blue
        // too. Stretched to 200 by 100, the border must still be 10 wide: -91 is red and -90 is
        // blue.
        AddResource("Art/test/frame.svg", R"(<svg width="40" height="40" data-slice="14 14 14 14">
            <rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/></svg>)");
        // The background is black, so a black probe means that nothing was drawn there.
        Make(R"(<Object><Camera background="#000000"/></Object>)");
    }

    Object& MakeCanvas(std::string_view children) {
        return Make(fmt::format("<Object><Canvas/>{}</Object>", children));
    }

    /// The colour of the pixel above and to the right of a point in canvas units.
    static int ColorAt(const platform::Bitmap& shot, int x, int y) {
        // Rows count from the top while y points up. In a shot of 100 by 60, the point (0, 0) is
        // row 29 and column 50, so index 2950. This holds only while a canvas unit is one pixel,
        // and x must stay within half the width, or the index lands in a neighbouring row.
        const int index = (shot.height / 2 - 1 - y) * shot.width + shot.width / 2 + x;
        const auto pixel = shot.pixels.at(std::size_t(index));
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    CountingRenderer& CountDrawing() {
        const auto counter = std::make_shared<CountingRenderer>();
        // The local pointer ends with this method, so the reference handed back relies on the
        // engine's instances to keep the renderer. A relaunch or another Provide may end that.
        engine->Instances().Provide<platform::Renderer>(counter);
        return *counter;
    }

    /// Draws frames until nothing is being made ahead, or a while has passed.
    void DrawWhileMakingAhead() {
        // Gives up after 500 frames of at least 2 milliseconds, so about a second. Drawing is part
        // of the wait, as finished art is taken in by frames. The assertion below leaves only this
        // helper, not the test that called it.
        for (int frame = 0; frame < 500 && Single<RasterBatch>().IsMakingAhead(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine->Draw();
        }
        ASSERT_FALSE(Single<RasterBatch>().IsMakingAhead());
    }

    /// Large pictures drawn once, which make the atlas free what has gone longest undrawn.
    void FillAtlas() {
        for (int frame = 0; frame < 40; ++frame) {
            // One picture a frame, so that the earlier ones grow older while the later ones come
            // in. Together the forty hold 90 million pixels.
            Single<Atlas>().AddReleasable(
                {1500, 1500, std::vector<platform::Rgba>(std::size_t{1500} * 1500)});
            engine->Draw();
        }
    }

    static std::vector<int> Rasterised(CountingRenderer& counter) {
        // Returns a copy made under the lock, which a test can compare later while the renderer
        // goes on adding widths.
        const std::scoped_lock hold(counter.rasterLock);
        return counter.rasterWidths;
    }
};

// The first case sits at 0.3, so its edges would fall between pixels. It has to snap to whole
// ones, from -20 up to 20, which the probes on both sides of each edge show.
TEST_F(RenderTest, PicturesLandOnTheRightPixels) {
    struct Probe {
        int x, y, color;
    };
    // Contain makes the picture 100 by 100, so it ends at -50. Cover makes it 200 by 200 and cuts
    // it to the box, so y 55 is black. A horizontal fill of 0.6 ends at -100 + 120 = 20. A radial
    // fill of 0.625 runs 225 degrees clockwise from the top: (-20, -40) lies at about 207 and is
    // drawn, (-40, -20) at about 243 and is not. A scroll of 1.25 wraps round and leaves the
    // picture a quarter of its width to the right.
    const std::vector<std::pair<std::string_view, std::vector<Probe>>> cases{
        {R"(<Object pos="0.3 0.3"><Image picture="test/halves"/></Object>)",
         {{-21, 0, kBlack}, {-20, 0, kRed}, {-1, 0, kRed}, {0, 0, kBlue}, {19, 19, kBlue}, {19, 20, kBlack}}},
        {R"(<Object size="200 100"><Image picture="test/frame"/></Object>)",
         {{-100, -50, kRed},
          {-91, 0, kRed},
          {-90, 0, kBlue},
          {-86, 36, kBlue},
          {0, 39, kBlue},
          {0, 40, kRed}}},
        {R"(<Object size="200 100"><Image picture="test/halves" fit="Contain"/></Object>)",
         {{-55, 0, kBlack}, {-45, 45, kRed}}},
        {R"(<Object size="200 100"><Image picture="test/halves" fit="Cover"/></Object>)",
         {{-95, 45, kRed}, {-95, 55, kBlack}}},
        {R"(<Object size="200 100"><Image picture="test/halves" fill="Horizontal" fillAmount="0.6"/></Object>)",
         {{-10, 0, kRed}, {15, 0, kBlue}, {25, 0, kBlack}}},
        {R"(<Object size="100 100"><Image color="#00ff00" fill="Vertical" fillAmount="0.25"/></Object>)",
         {{0, -30, kGreen}, {0, -20, kBlack}}},
        {R"(<Object size="100 100"><Image picture="test/halves" fill="Radial" fillAmount="0.625"/></Object>)",
         {{45, 45, kBlue}, {45, -45, kBlue}, {-20, -40, kRed}, {-40, -20, kBlack}, {-20, 20, kBlack}}},
        {R"(<Object><Sprite picture="test/halves" size="100 100" scroll="1.25 0"/></Object>)",
         {{-40, 0, kBlue}, {0, 0, kRed}, {40, 0, kBlue}}},
        {R"(<Object size="100 100"><Clip/><Object pos="50 0" size="100 300"><Clip/>
                <Object size="400 400"><Image color="#00ff00"/></Object></Object></Object>)",
         {{-1, 0, kBlack}, {0, 49, kGreen}, {49, 0, kGreen}, {50, 0, kBlack}, {0, 50, kBlack}}},
        {R"(<Object size="100 100"><Image color="#ff0000"/>
                <Object size="50 50"><Image picture="test/halves" additive="true"/></Object>
                <Object size="20 20"><Image color="#00ff00"/></Object></Object>)",
         {{40, 0, kRed}, {20, 0, kRed | kBlue}, {0, 0, kGreen}}},
    };
    for (const auto& [xml, probes] : cases) {
        Object& canvas = MakeCanvas(xml);
        const platform::Bitmap shot = Shot();
        // Nested clips leave only what both allow: x from 0 to 50 and y from -50 to 50. In the
        // last case blue is added to the red under it, and the later sibling covers both.
        for (const auto& [x, y, color] : probes) {
            EXPECT_EQ(ColorAt(shot, x, y), color) << xml << " at " << x << ", " << y;
        }
        // Gone at once, so that the next case is drawn on an empty screen.
        canvas.DestroyNow();
    }
}

TEST_F(RenderTest, DrawsBySortOrderThenDepthThenTreeOrderAndTellsTheSameWhenAsked) {
    // The names give the expected order from the bottom up, and each colour repeats its name. Sort
    // order puts "0" lowest and "6" highest. Between them the greater z is farther away, so "1"
    // comes before "2" and "5", which share a depth and follow the tree. What is inside the layer
    // of "2" stays with it: "3" and "4" are drawn before "5" in spite of their own z.
    Object& root = Make(R"(<Object>
        <Object name="1" pos="0 0 2" size="1 1"><Image color="#010000"/></Object>
        <Object name="6" pos="0 0 9" size="1 1"><Layer sortOrder="1"/><Image color="#060000"/></Object>
        <Object name="2" pos="0 0 1" size="1 1"><Layer/><Image color="#020000"/>
            <Object name="3" pos="0 0 5" size="1 1"><Image color="#030000"/></Object>
            <Object name="0" size="1 1"><Layer sortOrder="-1"/><Image color="#000001"/></Object>
            <Object name="4" pos="0 0 7" size="1 1"><Image color="#040000"/></Object>
        </Object>
        <Object name="5" pos="0 0 1" size="1 1"><Image color="#050000"/></Object>
    </Object>)");
    auto images = root.FindAllInChildren<Image>();
    // The search need not return them in drawing order. Names of one digit sort as their numbers
    // do, so an index is also the expected place.
    std::ranges::sort(images, {}, [](const Handle<Image>& image) { return image->Owner().Name(); });
    // Peels the pile from the top: each round checks the visible colour, asks IsDrawnOver both
    // ways round, and then switches the top image off to bare the next. It stops above "0", which
    // has nothing beneath it.
    for (std::size_t top = images.size() - 1; top > 0; --top) {
        EXPECT_EQ(ColorAt(Shot(), 0, 0), int(top) << 16);
        EXPECT_TRUE(IsDrawnOver(images[top]->Owner(), images[top - 1]->Owner())) << top;
        EXPECT_FALSE(IsDrawnOver(images[top - 1]->Owner(), images[top]->Owner())) << top;
        images[top]->SetEnabled(false);
    }
}

TEST_F(RenderTest, CanvasesCoverTheScreenWhateverChanges) {
    // The inner canvas sits in a parent that is moved and scaled, and still has to cover the whole
    // view.
    Object& outer = MakeCanvas(R"(<Object pos="40 70" scale="0.5"><Object><Canvas/></Object></Object>)");
    Object& inner = outer.Child(0).Child(0);
    const auto expectCover = [&](Vec2 size) {
        const Rect view = Camera::Main().View();
        for (const Object* canvas : {&outer, &inner}) {
            EXPECT_LT(glm::distance(canvas->Size(), size), 0.1f);
            EXPECT_LT(glm::distance(canvas->WorldRect().min, view.min), 1e-3f);
            EXPECT_LT(glm::distance(canvas->WorldRect().max, view.max), 1e-3f);
        }
    };
    expectCover({750, 1334});
    SetScreenSize(500, 1100);
    // A canvas is never smaller than 750 by 1334 here, so the larger of the two factors wins. For
    // 500 by 1100 that is 750 / 500 = 1.5, and the height becomes 1650. For 600 by 800 it is 1334
    // / 800 = 1.6675, and the width becomes 1000.5.
    expectCover({750, 1650});
    SetScreenSize(600, 800);
    // Changes how much of the world is seen but not the size in canvas units, so only the world
    // rectangles have to follow.
    Camera::Main().SetHalfHeight(12);
    expectCover({1000.5f, 1334});
    Camera::Main().Owner().SetPosition({3, 4, 0});
    inner.SetParent(nullptr, Object::Keep::LocalPlace);
    Step();
    expectCover({1000.5f, 1334});
}

TEST_F(RenderTest, RasterisesOnlyWhatIsDrawnAndAtFewSizes) {
    const CountingRenderer& counter = CountDrawing();
    Object& picture = MakeCanvas(R"(<Object><Image picture="test/halves"/></Object>
                                    <Object pos="900 0"><Image picture="test/frame"/></Object>)")
                          .Child(0);
    Step();
    EXPECT_THAT(counter.rasterWidths, testing::IsEmpty());
    // Growing from 40 to 80 over 61 frames takes three rasterised sizes, each about 1.41 times the
    // one before. The picture at x 900 lies outside the view and adds none, even though it is
    // drawn by the same canvas.
    for (int frame = 0; frame <= 60; ++frame) {
        picture.SetLocalScale(Vec3(1 + float(frame) / 60));
        engine->Draw();
    }
    EXPECT_THAT(counter.rasterWidths, testing::ElementsAre(40, 57, 80));

    picture.SetLocalScale(Vec3(1));
    // Half the screen's size turns 40 units into 20 pixels, so the smaller size is made instead of
    // shrinking a large one.
    SetScreenSize(375, 667);
    engine->Draw();
    EXPECT_EQ(counter.rasterWidths.back(), 20);
}

TEST_F(RenderTest, AFrameThatLacksArtShowsAllOfItAtOnceAndAsLaterFrames) {
    std::string pictures;
    for (int index = 0; index < 6; ++index) {
        const std::string path = fmt::format("test/shade_{}", index);
        AddResource(
            fmt::format("Art/{}.svg", path),
            fmt::format(R"(<svg width="90" height="90"><circle cx="45" cy="45" r="40" fill="#{:02x}80{:02x}"/>
                                   <rect x="10" y="10" width="30" height="20" fill="#fff"/></svg>)",
                        index * 40, 255 - index * 40));
        pictures += fmt::format(R"(<Object pos="{} {}"><Image picture="{}"/></Object>)",
                                index % 3 * 200 - 200, index / 3 * 200 - 100, path);
    }
    MakeCanvas(pictures);
    const platform::Bitmap first = Shot();
    // Picture 5 stands at (200, 100), with red 200 and blue 55, which is c8 and 37 in hexadecimal.
    // Both probes hit the middle of a circle, clear of the white rectangle.
    EXPECT_EQ(ColorAt(first, 200, 100), 0xc88037);
    EXPECT_EQ(ColorAt(first, -200, -100), 0x0080ff);
    // The first frame had to rasterise all six pictures itself, and must equal a later one that
    // finds them ready.
    EXPECT_EQ(host.renderer.EncodePng(first), host.renderer.EncodePng(Shot()));
}

TEST_F(RenderTest, ArtThatCannotBeRasterisedIsReportedOnceAndSpoilsNothingElse) {
    const CountingRenderer& counter = CountDrawing();
    AddResource("Art/test/unrasterisable.svg", R"(<svg width="40" height="40"><desc>broken</desc></svg>)");
    MakeCanvas(R"(<Object><Image picture="test/halves"/></Object>
                  <Object pos="100 0"><Image picture="test/unrasterisable"/></Object>
                  <Object pos="-100 0"><Image picture="test/frame"/></Object>)");
    ExpectFailures(1);
    for (int frame = 0; frame < 3; ++frame) {
        engine->Draw();
    }
    // One attempt for each picture over three frames: the failed one is not tried again. The two
    // good ones still share a single draw call.
    EXPECT_THAT(counter.rasterWidths, testing::ElementsAre(40, 40, 40));
    EXPECT_EQ(counter.drawCalls, 1);
}

TEST_F(RenderTest, ABusyFrameTakesFewDrawCalls) {
    const CountingRenderer& counter = CountDrawing();
    std::string cells;
    for (int cell = 0; cell < 80; ++cell) {
        cells += fmt::format(R"(<Object pos="{} {}"><Image picture="test/halves"/>
            <Object><Image picture="test/frame" additive="true"/><Text text="{}" outline="3"/></Object></Object>)",
                             cell % 8 * 80 - 280, cell / 8 * 80 - 360, cell);
    }
    MakeCanvas(cells);
    engine->Draw();
    // Each cell puts an additive image over a plain one, so joining only direct neighbours would
    // take at least 160 calls for the 80 cells. Staying under 40 needs items of different cells to
    // be drawn together.
    EXPECT_LE(counter.drawCalls, 40);
}

TEST_F(RenderTest, AFullAtlasEmptiesItsPagesAndKeepsTheLargePicturesInUse) {
    MakeCanvas(R"(<Object><Image picture="test/halves"/></Object>)");
    Shot();
    Shot();
    Atlas& atlas = Single<Atlas>();
    const int generation = atlas.Generation();
    const AtlasRegion large =
        atlas.AddReleasable({1500, 1500, std::vector<platform::Rgba>(std::size_t{1500} * 1500)});
    // Seventy pictures of 390 by 390 are more than the pages hold, so a later frame has to empty
    // them, which the changed generation shows. The large releasable picture outlasts that, and
    // the picture on the canvas must be placed again to keep its red half.
    for (int i = 0; i < 70; ++i) {
        atlas.Add({390, 390, std::vector<platform::Rgba>(std::size_t{390} * 390)});
    }
    ASSERT_TRUE(atlas.Holds(large));
    const auto captured = host.renderer.DecodeImage(CaptureScreenPng());
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_TRUE(atlas.Holds(large));
    EXPECT_EQ(ColorAt(captured.value(), -10, 0), kRed);
}

TEST_F(RenderTest, ArtMadeAheadIsReadyWhenShownAndLastsWhileTheAtlasFills) {
    CountingRenderer& counter = CountDrawing();
    AddResource("Art/test/next.svg",
                R"(<svg width="40" height="20"><rect width="40" height="20" fill="#0f0"/></svg>)");
    Image& image =
        MakeCanvas(R"(<Object size="600 300"><Image picture="test/halves"/></Object>)").Child(0).Get<Image>();
    engine->Draw();
    image.MakeAhead(Picture::Load("test/frame"));  // Replaced by the next request of the same image.
    image.MakeAhead(Picture::Load("test/next"));
    engine->Draw();
    DrawWhileMakingAhead();
    const std::vector<int> madeAhead = Rasterised(counter);
    // One width for the picture drawn first and one for "test/next". The request for "test/frame"
    // was replaced before a frame could begin it.
    ASSERT_EQ(madeAhead.size(), 2U);

    FillAtlas();
    image.picture = Picture::Load("test/next");
    engine->Draw();
    // Switching to the new picture adds no width, even after the atlas was filled in between.
    EXPECT_EQ(Rasterised(counter), madeAhead);
}

TEST_F(RenderTest, ATemplateMadeAheadShowsWithoutRasterisingWhenTheAtlasHasFilledMeanwhile) {
    CountingRenderer& counter = CountDrawing();
    AddResource("Art/test/spark.svg", R"(<svg width="40" height="40"><rect width="40" height="40"/></svg>)");
    AddResource("Art/test/dot.svg", R"(<svg width="40" height="40"><circle r="20" cx="20" cy="20"/></svg>)");
    AddResource("Prefabs/Test/Burst.xml", R"(<Object name="Burst">
        <Particles pictures="test/spark, test/halves" burst="8" size="6" lifetime="0.5" destroyWhenDone="true"/>
        <Object><Particles pictures="test/dot" burst="1" size="1"/></Object>
        <Object active="false"><Particles pictures="test/frame" burst="1"/></Object></Object>)");
    const Template burst = Template::Load("Prefabs/Test/Burst");
    Object& owner = Make("<Object/>");
    engine->Draw();
    const std::size_t before = Rasterised(counter).size();
    // Taken before the request, to show that preparing a template leaves no objects behind.
    const std::size_t objects = Single<World>().ObjectCount();
    MakeAhead(owner.Life(), burst, {.position = Vec3(0)});
    engine->Draw();
    EXPECT_EQ(Single<World>().ObjectCount(), objects);  // The copy that was drawn ahead is gone.
    DrawWhileMakingAhead();
    const std::vector<int> madeAhead = Rasterised(counter);
    // Not the picture of a child that stays switched off.
    EXPECT_EQ(madeAhead.size() - before, 3U);
    // The small one waits for the frame that draws it, to take no room on a page before then.
    PictureSource& dot = Picture::Load("test/dot").Source();
    // The level that a drawing would use depends on its scale, so a wide range is searched rather
    // than one guess.
    for (int level = -8; level <= 12; ++level) {
        EXPECT_FALSE(dot.Has(level)) << level;
    }

    // Shown twice, and asked for again in between, when the art is on the atlas already.
    for (int shown = 0; shown < 2; ++shown) {
        FillAtlas();
        Instantiate(burst);
        Step();
        engine->Draw();
        // Longer than the lifetime of 0.5, so the burst has removed itself and the count of
        // objects is back where it began before the template is asked for again.
        Wait(1);
        engine->Draw();
        EXPECT_EQ(Single<World>().ObjectCount(), objects);
        MakeAhead(owner.Life(), burst, {.position = Vec3(0)});
        engine->Draw();
    }
    EXPECT_EQ(Rasterised(counter), madeAhead);
}

TEST_F(RenderTest, AFullAtlasFirstFreesTheLargePicturesUndrawnLongest) {
    SetScreenSize(750, 1334);  // Room for four of the large pictures.
    MakeCanvas(R"(<Object><Image picture="test/halves"/></Object>)");
    Shot();
    Shot();
    Atlas& atlas = Single<Atlas>();
    const platform::Bitmap large{1500, 1500, std::vector<platform::Rgba>(std::size_t{1500} * 1500)};
    const std::vector undrawn{atlas.AddReleasable(large), atlas.AddReleasable(large),
                              atlas.AddReleasable(large)};
    // Ages the first three by 40 frames before the fourth comes, so that it is clearly the
    // youngest.
    for (int frame = 0; frame < 40; ++frame) {
        engine->Draw();
    }
    const AtlasRegion drawn = atlas.AddReleasable(large);
    const int generation = atlas.Generation();
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(atlas.Holds(drawn));
        engine->Draw();
    }
    // A fifth picture where there is room for four. Only the first of the three old ones has to
    // go, and the pages with the small art keep their generation.
    atlas.AddReleasable(large);
    const auto captured = host.renderer.DecodeImage(CaptureScreenPng());

    EXPECT_EQ(atlas.Generation(), generation);
    EXPECT_FALSE(atlas.Holds(undrawn[0]));
    EXPECT_TRUE(atlas.Holds(undrawn[1]) && atlas.Holds(undrawn[2]) && atlas.Holds(drawn));
    EXPECT_EQ(ColorAt(captured.value(), -10, 0), kRed);
}

/// Holds back the art whose document says "slow" until it is opened.
class GatedRenderer : public CountingRenderer {
public:
    std::optional<platform::Bitmap> RasterizeSvg(std::string_view svg, int width, int height) override {
        // Waits before the base class takes its lock, so the widths can be read meanwhile. Art
        // marked "slow" must not be needed by a frame before the gate opens, or that frame never
        // ends.
        if (svg.find("slow") != std::string_view::npos) gate.wait();
        return CountingRenderer::RasterizeSvg(svg, width, height);
    }
    // Declared before the gate, whose initialiser takes its future from it. A promise can be set
    // only once, so each case needs a renderer of its own.
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
};

TEST_F(RenderTest, ParticlesOfTwoPicturesOnTwoTexturesTakeTwoDrawCalls) {
    CountingRenderer& counter = CountDrawing();
    AddResource("Art/test/spark.svg", R"(<svg width="40" height="40"><rect width="40" height="40"/></svg>)");
    // Each picture large enough for a texture of its own; one listed twice, as to be drawn more often.
    Make(
        R"(<Object><Particles pictures="test/spark, test/halves, test/spark" burst="40" size="6"/></Object>)");
    // The step lets the burst out; drawing alone would have no particles to show.
    Step();
    engine->Draw();
    EXPECT_EQ(counter.drawCalls, 2);
}

TEST_F(RenderTest, ArtMadeAheadThatIsReadyOnlyAfterTheSceneOrTheScreenChangedIsDropped) {
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"scene",
         [this] {
             Scene::Load("Next");
             Step();
         }},
        {"screen", [this] { SetScreenSize(540, 960); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A fresh engine for each case, which is why the camera and the renderer are set up again.
        Relaunch();
        Make(R"(<Object><Camera background="#000000"/></Object>)");
        const auto gated = std::make_shared<GatedRenderer>();
        engine->Instances().Provide<platform::Renderer>(gated);
        AddResource(
            "Art/test/next.svg",
            R"(<svg width="40" height="20"><desc>slow</desc><rect width="40" height="20" fill="#0f0"/></svg>)");
        AddResource("Scenes/Next.xml", R"(<Scene><Object><Camera background="#000000"/></Object></Scene>)");
        Image& image = MakeCanvas(R"(<Object size="600 300"><Image picture="test/halves"/></Object>)")
                           .Child(0)
                           .Get<Image>();
        engine->Draw();
        image.MakeAhead(Picture::Load("test/next"));
        engine->Draw();
        // Makes sure that the art is still held at the gate, or the change below would come too
        // late to matter.
        ASSERT_TRUE(Single<RasterBatch>().IsMakingAhead());
        change();
        engine->Draw();
        // Opened only after the change and a frame drawn with it, so the art is finished for a
        // scene or screen that is gone. None of its levels may be kept.
        gated->open.set_value();
        DrawWhileMakingAhead();

        PictureSource& source = Picture::Load("test/next").Source();
        for (int level = -8; level <= 12; ++level) {
            EXPECT_FALSE(source.Has(level)) << level;
        }
    }
}

TEST_F(RenderTest, AFrameRedrawsOnlyWhatChangedAndShowsWhatAWholeFrameWould) {
    AddResource("Art/test/other.svg",
                R"(<svg width="40" height="40"><rect width="40" height="40" fill="#ff0"/></svg>)");
    enum class Drawn { Nothing, InParts, Whole };
    struct Case {
        std::string_view name;
        std::function<void(Object& canvas)> change;
        Drawn drawn;
    };
    const auto image = [](Object& canvas, int index) -> Image& { return canvas.Child(index).Get<Image>(); };
    const std::vector<Case> cases{
        {"nothing", [](Object&) {}, Drawn::Nothing},
        {"a move",
         [](Object& canvas) {
             canvas.Child(0).SetLocalPosition({-190, 10, 0});
         },
         Drawn::InParts},
        // The ends of the long bar move far beyond the tiles that it stood on.
        {"a turn", [](Object& canvas) { canvas.Child(5).SetRotation(34); }, Drawn::InParts},
        {"a tint", [&](Object& canvas) { image(canvas, 1).color = Color(0.5f, 1, 1, 1); }, Drawn::InParts},
        {"a fade", [](Object& canvas) { canvas.Child(1).SetOpacity(0.5f); }, Drawn::InParts},
        {"another picture", [&](Object& canvas) { image(canvas, 0).picture = Picture::Load("test/other"); },
         Drawn::InParts},
        {"what goes", [](Object& canvas) { canvas.Child(2).SetActive(false); }, Drawn::InParts},
        {"another order",
         [](Object& canvas) {
             // Leaving the canvas and coming back makes the child the last one. It now lies over
             // the green square that overlapped it, and over both veils.
             Object& first = canvas.Child(1);
             first.SetParent(nullptr);
             first.SetParent(&canvas);
         },
         Drawn::InParts},
        {"a text", [](Object& canvas) { canvas.Child(3).Get<Text>().text = "Else"; }, Drawn::InParts},
        {"a clip",
         [](Object& canvas) {
             canvas.Child(4).SetLocalPosition({0, -420, 0});
         },
         Drawn::InParts},
        // The new picture takes the old one's place on the emptied page; all art there is placed anew.
        {"art placed anew",
         [&](Object& canvas) {
             // Overfills the pages, so that the next frame has to empty them and place its art
             // again.
             for (int picture = 0; picture < 70; ++picture) {
                 Single<Atlas>().Add({390, 390, std::vector<platform::Rgba>(std::size_t{390} * 390)});
             }
             image(canvas, 0).picture = Picture::Load("test/other");
         },
         Drawn::Whole},
        {"the background", [](Object&) { Camera::Main().background = Color(0, 0, 1, 1); }, Drawn::Whole},
        {"the screen's size", [this](Object&) { SetScreenSize(500, 900); }, Drawn::Whole},
    };
    CheckRedraws(true);
    // The software renderer draws each changed frame whole.
    const bool isInParts = host.renderer.IsExact();
    // Two veils over the whole screen make a whole frame cost more than redrawing a part of it.
    for (const auto& [name, change, shown] : cases) {
        // A renderer that is not exact never redraws in parts, so those cases are expected as
        // whole frames. The pixels are compared either way.
        const Drawn drawn = shown == Drawn::InParts && !isInParts ? Drawn::Whole : shown;
        SCOPED_TRACE(name);
        Object& canvas =
            MakeCanvas(R"(<Object pos="-200 0" size="80 80"><Image picture="test/halves"/></Object>
            <Object pos="100 100" size="120 60"><Image picture="test/frame"/></Object>
            <Object pos="100 80" size="60 60"><Image color="#00ff00"/></Object>
            <Object pos="0 300" size="400 80"><Text text="Text" size="60"/></Object>
            <Object pos="0 -400" size="300 100"><Clip/>
                <Object pos="0 -40" size="200 200"><Image picture="test/halves"/></Object></Object>
            <Object pos="0 -200" size="500 16" rotation="30"><Image color="#ffff00"/></Object>
            <Object size="2000 2000"><Image color="#10203040"/></Object>
            <Object size="2000 2000"><Image color="#40302040"/></Object>)");
        // Two shots bring the new canvas to rest, so the one after the change is the only frame
        // that the counters tell of. They also absorb what an earlier case left changed, such as
        // the background.
        Shot();
        Shot();
        const Redraws before = CountedRedraws();
        change(canvas);
        Shot();
        const Redraws& after = CountedRedraws();
        EXPECT_EQ(after.wrongFrames - before.wrongFrames, 0)
            << after.wrongPixels - before.wrongPixels << " pixels";
        // Exactly one of the three counters may rise, and by one.
        EXPECT_EQ(after.unchanged - before.unchanged, drawn == Drawn::Nothing ? 1 : 0);
        EXPECT_EQ(after.inParts - before.inParts, drawn == Drawn::InParts ? 1 : 0);
        EXPECT_EQ(after.whole - before.whole, drawn == Drawn::Whole ? 1 : 0);
        canvas.DestroyNow();
    }
}

TEST_F(RenderTest, MissingAndBrokenArtIsAnError) {
    // Unclosed markup fails as soon as it is loaded, unlike the well-formed document above, which
    // loads and is reported only when a frame tries to rasterise it.
    AddResource("Art/test/broken.svg", "<svg width='4' height='4'><rect");
    EXPECT_THROW(Picture::Load("test/absent"), DataError);
    EXPECT_THROW(Picture::Load("test/broken"), DataError);
}

}  // namespace
}  // namespace tumbra
