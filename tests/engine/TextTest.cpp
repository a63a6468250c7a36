/*
 * Lays out short strings at size 40 and checks where lines break, which glyphs come in which order
 * and how large they are. The helpers reduce a layout to glyph ids or to glyph counts per line, so
 * a case is a string beside a short list. Right-to-left text is compared with words laid out one
 * by one, so no glyph id is written down. The last two tests go through a Text component instead,
 * and the final one counts pixels.
 */
#include <algorithm>
#include <map>

#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

class TextTest : public EngineTest {
protected:
    // The box is centred on the origin, so the sign of an ink coordinate tells the side. The tests
    // rely on the default zero box leaving text unwrapped.
    static TextLayout Lay(std::string_view text, Vec2 box = Vec2(0), bool shrink = false,
                          Align align = Align::Start) {
        const TextStyle style{.size = 40, .align = align, .wrap = true, .shrink = shrink, .richText = true};
        return TextLayout::Of(text, style, {box * -0.5f, box * 0.5f});
    }

    /// The glyphs from left to right, in line after line.
    static std::vector<unsigned> GlyphsOf(std::string_view text, Vec2 box = Vec2(0)) {
        std::vector<unsigned> ids;
        for (const PlacedGlyph& glyph : Lay(text, box).glyphs) {
            ids.push_back(glyph.id);
        }
        return ids;
    }

    // Joins the glyphs of words laid out one at a time, given from left to right. Spaces place no
    // glyph, so the result can equal that of a whole line.
    static std::vector<unsigned> InRow(std::initializer_list<std::string_view> words) {
        std::vector<unsigned> ids;
        for (const std::string_view word : words) {
            std::ranges::copy(GlyphsOf(word), std::back_inserter(ids));
        }
        return ids;
    }

    static std::vector<int> LineLengths(const TextLayout& layout) {
        // Negating the height makes the map run from the top line down. A line without glyphs gets
        // no entry, which is why "a\n\nb" counts as {1, 1}.
        std::map<float, int> byDepth;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            ++byDepth[-glyph.pen.y];
        }
        std::vector<int> lengths;
        lengths.reserve(byDepth.size());
        for (const auto& [depth, length] : byDepth) {
            lengths.push_back(length);
        }
        return lengths;
    }
};

TEST_F(TextTest, BreaksLinesWhereReadersExpect) {
    // At width 125 three full-width characters of 40 fit. The comma may not begin a line, so the
    // character before it moves down too, giving 2, 3, 1. The zeros offer no place to break and
    // are split anyway.
    const std::vector<std::pair<std::string_view, std::vector<int>>> cases{
        {"one row more", {3, 3, 4}}, {"a\n\nb", {1, 1}},   {"消除一整行方块", {3, 3, 1}},
        {"消除一，整行", {2, 3, 1}}, {"00000000", {4, 4}},
    };
    for (const auto& [text, lengths] : cases) {
        EXPECT_EQ(LineLengths(Lay(text, {125, 400})), lengths) << text;
    }
}

TEST_F(TextTest, CentredLinesComeOutEvenWithTheirWordsWhole) {
    const std::vector<std::tuple<std::string_view, float, std::vector<int>>> cases{
        {"消除一整行方块", 250, {4, 3}},
        {"Clear a row and then one more", 560, {12, 11}},
        {"Congratulations ok", 330, {15, 2}},
    };
    for (const auto& [text, width, lengths] : cases) {
        EXPECT_EQ(LineLengths(Lay(text, {width, 400}, false, Align::Center)), lengths) << text;
    }
    // Text along a side keeps its lines as full as they go.
    EXPECT_EQ(LineLengths(Lay("消除一整行方块", {250, 400})), (std::vector{6, 1}));
    // Greedy filling puts 5+1+3+3+4+3 = 19 letters on the first line, where centring moved "then
    // one" down for 12 and 11.
    EXPECT_EQ(LineLengths(Lay("Clear a row and then one more", {560, 400})), (std::vector{19, 4}));
}

TEST_F(TextTest, ShrinksToFitRatherThanBreakAWord) {
    const TextLayout word = Lay("Congratulations", {200, 400}, true);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_THAT(word.ink.Size().x, testing::AllOf(testing::Gt(180), testing::Le(200)));

    constexpr std::string_view kLong = "Slide the bricks sideways to complete a row";
    EXPECT_TRUE(Lay(kLong, {300, 80}).overflows);
    EXPECT_FALSE(Lay(kLong, {300, 80}, true).overflows);
    // Shrinking has a limit, so a box this small still overflows.
    EXPECT_TRUE(Lay(kLong, {30, 10}, true).overflows);
    EXPECT_EQ(Lay("OK", {300, 80}, true).scale, 1);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsRightToLeftAroundNumbersAndAcrossLines) {
    EXPECT_NE(GlyphsOf("لعب"), GlyphsOf("ل ع ب"));
    EXPECT_EQ(GlyphsOf("لديك 125 جوهرة"), InRow({"جوهرة", "125", "لديك"}));

    // Wide enough for the first two words but not the third. Order is reversed within a line,
    // while the lines still follow the text, so the last word comes last here.
    const Vec2 box(Lay("لديك 125").ink.Size().x + 20, 200);
    EXPECT_EQ(GlyphsOf("لديك 125 جوهرة", box), InRow({"125", "لديك", "جوهرة"}));
    EXPECT_GT(Lay("لعب", {400, 100}).ink.min.x, 0);
}

TEST_F(TextTest, ASignStaysInFrontOfItsNumberInArabic) {
    const std::vector<std::pair<std::string_view, std::vector<unsigned>>> cases{
        {"+15 خبرة", InRow({"خبرة", "+15"})},
        {"خبرة -3", InRow({"-3", "خبرة"})},
        // A hyphen after a word, and a range, still read from right to left.
        {"خبرة-3", InRow({"3", "-", "خبرة"})},
        {"لديك 5-10", InRow({"10-5", "لديك"})},
    };
    for (const auto& [text, glyphs] : cases) {
        EXPECT_EQ(GlyphsOf(text), glyphs) << text;
    }
}

// The inner tag returns to 60 rather than 40, also across the line break, and the surplus closing
// tag adds no glyph. A malformed tag shows all its characters, 8 and 7 here.
TEST_F(TextTest, SizeTagsNestAndBrokenOnesStayAsWritten) {
    std::vector<float> sizes;
    for (const PlacedGlyph& glyph : Lay("a<size=60>b<size=20>c</size>\nd</size>e</size>").glyphs) {
        sizes.push_back(glyph.size);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(40, 60, 20, 60, 40));
    EXPECT_EQ(Lay("<size=x>").glyphs.size(), 8u);
    EXPECT_EQ(Lay("<size=9").glyphs.size(), 7u);
}

TEST_F(TextTest, IsCentredAndFollowsItsFieldsAndRectangle) {
    Text& label = Make(R"(<Object size="300 80"><Text size="40"/></Object>)").Get<Text>();
    for (const char* text : {"HEAT", "开始游戏"}) {
        label.text = text;
        EXPECT_LT(glm::length(label.InkRect().Center()), 2) << text;
    }
    label.Owner().SetSize({100, 40});
    EXPECT_LE(label.InkRect().Size().x, 100);
    label.shrink = false;
    EXPECT_TRUE(label.Overflows());

    label.text = "Play 开始 العب ×2 €…";
    EXPECT_FALSE(label.HasMissingGlyph());
    // An emoji followed by bytes that are not valid UTF-8, which must be reported and not break
    // the layout.
    label.text = "\U0001F600 \xff\xe4";
    EXPECT_TRUE(label.HasMissingGlyph());
}

TEST_F(TextTest, NoOutlineCoversANeighboursFill) {
    Text& label = Make(R"(<Object><Canvas/><Object><Text text="HIH" size="90"/></Object></Object>)")
                      .Child(0)
                      .Get<Text>();
    const auto countPixels = [this](std::uint8_t red) {
        return std::ranges::count(Shot().pixels, red, &platform::Rgba::r);
    };
    const auto filled = countPixels(255);
    label.outline = 25;
    label.outlineColor = {0, 0, 0, 1};
    EXPECT_GT(filled, 1000);
    // An outline painted over a neighbouring letter would lower this count, so it has to match
    // exactly.
    EXPECT_EQ(countPixels(255), filled);
    EXPECT_GT(countPixels(0), filled);
}

}  // namespace
}  // namespace tumbra
