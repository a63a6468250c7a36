/*
 * Loads scenes built from the widgets and judges them by what ends up on the screen. Each test
 * registers its scene as a resource, brings it up with Open, and then compares whole screenshots
 * or reads rectangles and pictures from the scene's objects. Nothing can be shot or looked up
 * before Open has run, and a change to the scene is made before the shot that is to show it. The
 * texts are asked directly whether they overflow or lack a glyph.
 */
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Rects.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

class GalleryTest : public EngineTest {
protected:
    // Takes the resource's name without its folder and extension: "Gallery" stands for
    // Scenes/Gallery.xml.
    void Open(std::string_view scene) {
        Scene::Load(scene);
        Step(2);
    }

    /// Keeps the frame for a person to look at, when TUMBRA_SHOTS names a folder.
    void Keep(std::string_view name) {
        if (const char* folder = std::getenv("TUMBRA_SHOTS"))
            SaveShot(fmt::format("{}/{}.png", folder, name));
    }
};

// One differing byte, or another number of pixels, is enough for false. Width and height are not
// compared, so both pictures have to come from the same screen size.
bool LookAlike(const platform::Bitmap& a, const platform::Bitmap& b) {
    return std::ranges::equal(std::as_bytes(std::span(a.pixels)), std::as_bytes(std::span(b.pixels)));
}

TEST_F(GalleryTest, EveryPageIsDrawnAndItsTextsFitTheirWidgets) {
    AddResource("Scenes/Gallery.xml", ReadTestFile("widgets/Gallery.xml"));
    Open("Gallery");
    // What a page that draws nothing would still show.
    const platform::Bitmap backdrop = Shot();

    for (const char* name : {"Controls", "English", "Chinese", "Arabic"}) {
        Object& page = FindObject("CanvasGallery")->Child(name);
        page.SetActive(true);
        EXPECT_FALSE(LookAlike(Shot(), backdrop)) << name;
        for (const auto& text : page.FindAllInChildren<Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->Owner().Path();
            EXPECT_FALSE(text->HasMissingGlyph()) << text->Owner().Path();
        }
        Keep(name);
        // Switched off again so that the next page is compared on its own and cannot pass by the
        // pixels of this one.
        page.SetActive(false);
    }
}

TEST_F(GalleryTest, TheBackdropCoversEveryScreenShape) {
    AddResource("Scenes/Backdrop.xml",
                R"(<Scene><Object><Canvas/><Object use="Widgets/Backdrop"/></Object></Scene>)");
    Open("Backdrop");
    // Width to height is about 0.56, 0.46 and 0.75.
    for (const auto& [width, height] : {std::pair(375, 667), std::pair(375, 812), std::pair(500, 667)}) {
        SetScreenSize(width, height);
        Step();
        Shot();  // What has just moved is drawn between pixels, and so looks different once.
        // A pixel that the backdrop leaves open, or covers only in part, takes on the camera's
        // color and so differs between the black and the white shot.
        Camera::Main().background = Color::FromBytes(0, 0, 0);
        const platform::Bitmap onBlack = Shot();
        Camera::Main().background = Color::FromBytes(255, 255, 255);
        EXPECT_TRUE(LookAlike(Shot(), onBlack)) << width << " x " << height;
    }
}

TEST_F(GalleryTest, TheLandRunsOnToBothEdgesOfAWideScreenAndFollowsItsPicture) {
    AddResource(
        "Scenes/Backdrop.xml",
        R"(<Scene><Object name="CanvasLand"><Canvas/><Object use="Widgets/Backdrop"/></Object></Scene>)");
    Open("Backdrop");
    SetScreenSize(960, 540);
    Step();
    const Rect screen = FindObject("CanvasLand")->WorldRect();
    for (const char* name : {"imgMountains", "imgHills", "imgGround"}) {
        Object& land = *FindObject(name);
        Rect drawn = land.WorldRect();
        for (const Handle<Image>& side : land.FindAllInChildren<Image>()) {
            // The search also finds the land's own image, with which drawn has begun.
            if (side.Get() == &land.Get<Image>()) continue;
            EXPECT_EQ(side->picture, land.Get<Image>().picture) << name;
            drawn = Union(drawn, side->Owner().WorldRect());
        }
        EXPECT_LE(drawn.min.x, screen.min.x) << name;
        EXPECT_GE(drawn.max.x, screen.max.x) << name;
    }

    Image& mountains = FindObject("imgMountains")->Get<Image>();
    // Only the middle picture is changed; after one step the side images must show it too.
    mountains.picture = FindObject("imgHills")->Get<Image>().picture;
    Step();
    for (const auto& side : mountains.Owner().FindAllInChildren<Image>()) {
        EXPECT_EQ(side->picture, mountains.picture);
    }
}

}  // namespace
}  // namespace tumbra
