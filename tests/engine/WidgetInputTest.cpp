/*
 * Drives buttons, lists, pages, grids and sliders with simulated fingers and checks what they do
 * in response. Tests build a canvas from markup, send presses, drags and releases at points
 * measured from its middle, and let frames pass where a widget moves on by itself. Clicks from all
 * watched buttons go into one counter, so a click on the wrong button shows up as well.
 */
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stack.h"
#include "tests/support/PointerTest.h"

namespace tumbra {
namespace {

class WidgetInputTest : public PointerTest {
protected:
    Button& CountClicks(Object& object) {
        Button& button = object.Get<Button>();
        button.AddListener(button, [this] { ++clicks; });
        return button;
    }

    /// A view 400 high on five rows of 200, of which the first and the third are buttons.
    ScrollView& MakeList() {
        Object& canvas = MakeCanvas(R"(
            <Object name="list" size="400 400"><ScrollView content="rows"/>
              <Object name="rows" size="400 0"><Stack resize="true"/>
                <Object size="400 200"><Button/></Object><Object size="400 200"/>
                <Object size="400 200"><Button/></Object><Object size="400 200"/><Object size="400 200"/>
              </Object>
            </Object>)");
        CountClicks(canvas.Child("list/rows").Child(0));
        CountClicks(canvas.Child("list/rows").Child(2));
        return canvas.Child("list").Get<ScrollView>();
    }

    int clicks = 0;
};

constexpr const char* kButton = "<Object name='btn' size='200 100'><Button sink='6'/></Object>";

TEST_F(WidgetInputTest, AButtonClicksOnlyWhenThePressEndsOnItUndisturbed) {
    Object& canvas = MakeCanvas(kButton);
    Button& button = CountClicks(canvas.Child("btn"));
    // The button reaches from -100 to 100 and from -50 to 50, so this lands just inside its
    // corner.
    Tap({90, 40});
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    Release({0, 80});
    EXPECT_EQ(clicks, 1) << "released outside";

    const std::function<void(bool)> switches[] = {[&](bool on) { canvas.Get<Canvas>().takesInput = on; },
                                                  [&](bool on) { button.Owner().SetActive(on); },
                                                  [&](bool on) { engine->SetFocus(on); }};
    for (const auto& setOn : switches) {
        Press({0, 0});
        // The switch is off for a single frame and on again before the release. The press must be
        // forgotten at that point, as the release alone looks normal.
        setOn(false);
        Step();
        setOn(true);
        Release({0, 0});
        EXPECT_EQ(clicks, 1);
    }

    Press({0, 0}, 0);
    Press({10, 0}, 1);
    Release({10, 0}, 1);
    // The first finger is still down when the second lets go. Both releases together may add one
    // click.
    Release({0, 0}, 0);
    EXPECT_EQ(clicks, 2) << "two fingers click once";
}

TEST_F(WidgetInputTest, ADimmedButtonSwallowsThePointer) {
    // The dimmed button comes later in the markup and so lies on top, covering 25 to either side
    // of the middle. A tap there must not fall through to the large button, which is reached at
    // 60.
    Object& canvas =
        MakeCanvas(std::string(kButton) + "<Object size='50 50'><Button interactable='false'/></Object>");
    CountClicks(canvas.Child(0));
    CountClicks(canvas.Child(1));
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    Tap({60, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, AListenerMayRebindOrDestroyItsButton) {
    const Handle<Button> button = MakeCanvas(kButton).Child("btn").Get<Button>();
    button->AddListener(*button, [&] {
        ++clicks;
        // Replaces the listener while it is being called. The second tap runs the new one, which
        // destroys the button in the middle of its own click and leaves the count at 1.
        button->ReplaceListeners(*button, [&] { button->Owner().DestroyNow(); });
    });
    Tap({0, 0});
    EXPECT_TRUE(button);
    Tap({0, 0});
    EXPECT_FALSE(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, APressedButtonIsDrawnSunkButKeepsItsPlace) {
    Object& button = MakeCanvas("<Object size='200 100'><Image/><Button sink='6'/></Object>").Child(0);
    const auto litPixels = [this] {
        return std::ranges::count_if(Shot().pixels, [](platform::Rgba pixel) { return pixel.r == 255; });
    };
    const auto resting = litPixels();
    Press({0, 0});
    // Fewer lit pixels show the sinking, while position and scale stay as they were. It belongs to
    // the drawing alone, so the layout is not disturbed.
    EXPECT_LT(litPixels(), resting);
    EXPECT_EQ(button.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    Release({0, 0});
    Wait(0.3);
    EXPECT_EQ(litPixels(), resting);
}

TEST_F(WidgetInputTest, APressInAListClicksUnlessItIsClippedOrBecomesAScroll) {
    ScrollView& list = MakeList();
    Tap({0, 100});
    // The third row lies here, from -200 down to -400, but the view ends at -200 and clips it.
    Tap({0, -300});
    EXPECT_EQ(clicks, 1);

    // The button moves up with the finger, so the release still lands on it. No click may follow,
    // because the press has become a scroll.
    Drag({0, 50}, {0, 170}, 4);
    Wait(0.5);
    Release({0, 170});
    Wait(1);
    EXPECT_EQ(clicks, 1);
    // The rows are 1000 high in a view of 400, which leaves 600 to scroll. Moving 120 of them from
    // the top gives 1 - 0.2 = 0.8. The pause before the release keeps the list from coasting on.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.8f, 0.001f);
}

TEST_F(WidgetInputTest, AListCoastsSpringsBackAndFollowsTheWheel) {
    ScrollView& list = MakeList();
    const float top = list.content->LocalPosition().y;
    Drag({0, 0}, {0, -200});
    // Pulled past its top by 200, the list gives way by less than the finger moves.
    EXPECT_LT(list.content->LocalPosition().y, top - 20);
    EXPECT_GT(list.content->LocalPosition().y, top - 150);
    Release({0, -200});
    Wait(2);
    EXPECT_EQ(list.content->LocalPosition().y, top);

    for (const bool inertia : {true, false}) {
        list.inertia = inertia;
        list.SetNormalizedPosition({0, 1});
        Drag({0, -150}, {0, 150}, 5);
        Release({0, 150});
        Wait(3);
        // The drag moves 300. With inertia the quick release carries the list to the end of its
        // range at 600, and without it the list stays put.
        EXPECT_NEAR(list.content->LocalPosition().y, top + (inertia ? 600 : 300), 0.1f);
    }

    Single<Input>().Push({.kind = Kind::Wheel, .x = kMiddle.x, .y = kMiddle.y, .wheel = -50});
    Step();
    EXPECT_EQ(list.NormalizedPosition().y, 0);
}

TEST_F(WidgetInputTest, PagesTurnByALongDragAFlickOrAHandler) {
    Object& canvas = MakeCanvas(R"(
        <Object name="pager" size="600 300"><PageView content="pages" startingPage="1"/>
          <Object name="pages"><Stack direction="Right" resize="true"/>
            <Object size="300 300"/><Object size="300 300"/><Object size="300 300"/>
          </Object>
        </Object>
        <Object pos="0 400" size="100 100"><Button onClick="pager:PreviousPage"/></Object>)");
    PageView& pager = canvas.Child("pager").Get<PageView>();
    std::vector<int> turns;
    pager.pageChanged.Subscribe(pager, [&](int page) { turns.push_back(page); });
    const auto swipe = [&](float way, int frames) {
        Drag({0, 0}, {way, 0}, frames);
        Release({way, 0});
        Wait(1.5);
    };

    // A page is 300 wide. A slow drag over a third of it falls back, and one over two thirds turns
    // the page.
    swipe(-100, 60);
    EXPECT_EQ(pager.CurrentPage(), 1);
    swipe(200, 60);
    // This one pulls beyond the first page and is not reported as a turn. The two short flicks
    // after it turn a page each despite their 60 units.
    swipe(200, 5);
    swipe(-60, 3);
    swipe(-60, 3);
    Tap({0, 400});
    Wait(1.5);
    EXPECT_EQ(turns, (std::vector{0, 1, 2, 1}));
    EXPECT_NEAR(pager.content->Child(1).Position().x, canvas.Position().x, 0.001f);
}

TEST_F(WidgetInputTest, AGridClosesUpAndOtherwiseLeavesItsChildrenAlone) {
    Object& grid = MakeCanvas(R"(
        <Object size="400 0" pivot="top"><Stack columns="2" spacing="20 10" padding="5" resize="true"/>
          <Object size="100 50"/><Object size="100 50"/><Object size="100 50" pivot="bottom-left"/>
        </Object>)")
                       .Child(0);
    // Two rows with their gap and padding make 5 + 50 + 10 + 50 + 5 = 120.
    EXPECT_EQ(grid.Size(), Vec2(400, 120));
    // A full row is 100 + 20 + 100 = 220 wide and centred, so it starts at -110. The second child
    // is centred at 10 + 50 = 60, and 5 + 25 below the top. The third is placed by its bottom-left
    // corner, at 5 + 50 + 10 + 50 = 115 below.
    EXPECT_EQ(grid.Child(1).LocalPosition(), Vec3(60, -30, 0));
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec3(-110, -115, 0));

    // With no change to the set of children, the stack must not put this one back in the next
    // frame.
    grid.Child(1).SetLocalPosition({7, 7, 0});
    Step();
    EXPECT_EQ(grid.Child(1).LocalPosition(), Vec3(7, 7, 0));

    grid.Child(0).SetActive(false);
    Step();
    EXPECT_EQ(grid.Size(), Vec2(400, 60));
    // The remaining two now share one row, and the new layout overrides the position set by hand.
    EXPECT_EQ(grid.Child(1).LocalPosition(), Vec3(-60, -30, 0));
}

TEST_F(WidgetInputTest, ASliderFollowsTheFingerUnlessItIsAProgressBar) {
    Slider& slider = MakeCanvas(R"(
        <Object size="400 40"><Slider fill="fill" maxValue="8"/><Object name="fill" anchor="fill"/></Object>)")
                         .Child(0)
                         .Get<Slider>();
    Tap({100, 0});
    // The finger is at (100 + 200) / 400 = 0.75 of the width, which is 6 of 8.
    EXPECT_NEAR(slider.Value(), 6, 0.01f);
    EXPECT_NEAR(slider.fill->Size().x, 300, 0.1f);

    slider.interactable = false;
    slider.SetMaxValue(4);
    Tap({-100, 0});
    // Lowering the maximum cut the value from 6 to 4. Had the tap counted, it would have set 0.25
    // × 4 = 1.
    EXPECT_EQ(slider.Value(), 4);
}

}  // namespace
}  // namespace tumbra
