#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/base/Rects.h"
#include "engine/base/Registry.h"
#include "engine/text/Shaping.h"

namespace tumbra {
namespace {

// Shares of a line's size. A line's own box is as high as its size and has the capitals in its middle, which
// is what centres a label on a button.
constexpr float kCapHeight = 0.73f;
constexpr float kAscent = (1 + kCapHeight) / 2;
constexpr float kLinePitch = 1.25f;
constexpr float kArabicLinePitch = 1.42f;

/// Shrinking goes in steps, so that few glyph sizes come of it.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.3f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Halvings of the width in the search for the narrowest that keeps a paragraph's lines; ample for a box.
constexpr int kBalancingSteps = 12;

using Glyphs = std::span<const ShapedGlyph>;

struct Line {
    Glyphs glyphs;
    float width = 0;
    float baseline = 0;  ///< Down from the top of the block.
};

/// The lines of a text at its full size.
struct Block {
    bool FitsIn(Vec2 room) const { return size.x <= room.x && size.y <= room.y; }

    std::vector<Line> lines;
    Vec2 size{0};
};

enum class LongWords { Keep, Break };
/// Whether a centred text evens out its lines; shrinking only asks whether a text fits, which evening never
/// changes.
enum class Balance { Off, On };

/// How many of the glyphs go on their first line; at least one.
std::size_t FirstLineLength(Glyphs glyphs, float width, LongWords longWords) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].mayStartLine) lastBreak = i;
        used += glyphs[i].advance;
        if (used <= width || glyphs[i].isSpace) continue;
        if (lastBreak > 0) return lastBreak;
        if (longWords == LongWords::Break && i > 0) return i;
    }
    return glyphs.size();
}

Glyphs WithoutTrailingSpaces(Glyphs glyphs) {
    while (!glyphs.empty() && glyphs.back().isSpace) {
        glyphs = glyphs.first(glyphs.size() - 1);
    }
    return glyphs;
}

void AddLine(Block& block, Glyphs glyphs, float emptySize, float pitch) {
    Line line{.glyphs = glyphs};
    float size = glyphs.empty() ? emptySize : 0;
    for (const ShapedGlyph& glyph : glyphs) {
        line.width += glyph.advance;
        size = std::max(size, glyph.size);
    }
    const float top = block.lines.empty() ? 0 : block.size.y + (pitch - 1) * size;
    line.baseline = top + kAscent * size;
    block.size = {std::max(block.size.x, line.width), top + size};
    block.lines.push_back(line);
}

/// The widest stretch between two places where a line may break.
float WidestWord(Glyphs glyphs) {
    float widest = 0;
    float word = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        if (glyph.mayStartLine) word = 0;
        word += glyph.advance;
        widest = std::max(widest, word);
    }
    return widest;
}

/// Where a paragraph breaks at `width`: the length of each of its lines.
std::vector<std::size_t> LineLengths(Glyphs paragraph, float width, LongWords longWords) {
    std::vector<std::size_t> lengths;
    do {
        lengths.push_back(FirstLineLength(paragraph, width, longWords));
        paragraph = paragraph.subspan(lengths.back());
    } while (!paragraph.empty());
    return lengths;
}

/// The narrowest width at which a paragraph takes no more lines than at `width`. A centred text broken there
/// has lines of about one length, and no word or two left alone on its last line.
float BalancedWidth(Glyphs paragraph, float width, LongWords longWords) {
    const std::size_t lineCount = LineLengths(paragraph, width, longWords).size();
    // Never so narrow that a word has to break.
    float narrow = WidestWord(paragraph);
    if (lineCount < 2 || narrow >= width) return width;
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float middle = (narrow + width) / 2;
        (LineLengths(paragraph, middle, longWords).size() <= lineCount ? width : narrow) = middle;
    }
    return width;
}

Block BreakLines(const ShapedText& text, const TextStyle& style, float width, LongWords longWords,
                 Balance balance = Balance::Off) {
    const float pitch = style.lineSpacing * (text.isRightToLeft ? kArabicLinePitch : kLinePitch);
    const bool balances = balance == Balance::On && style.wrap && style.align == Align::Center;
    Block block;
    for (Glyphs rest : text.paragraphs) {
        const float lineWidth = balances ? BalancedWidth(rest, width, longWords) : width;
        const std::vector<std::size_t> lengths =
            style.wrap ? LineLengths(rest, lineWidth, longWords) : std::vector{rest.size()};
        for (const std::size_t length : lengths) {
            AddLine(block, WithoutTrailingSpaces(rest.first(length)), style.size, pitch);
            rest = rest.subspan(length);
        }
    }
    return block;
}

/// The room that a text has at its full size when it is to be shown at `scale`.
Vec2 RoomAt(float scale, const Rect& box, const TextStyle& style) {
    const Vec2 size = box.Size();
    return {size.x > 0 ? size.x / scale - 2 * style.outline : kUnlimited,
            size.y > 0 ? size.y / scale : kUnlimited};
}

/// The largest scale at which the text fits with its words whole.
float ShrunkScale(const ShapedText& text, const TextStyle& style, const Rect& box) {
    float scale = 1;
    for (; scale * kShrinkStep >= kSmallestScale; scale *= kShrinkStep) {
        const Vec2 room = RoomAt(scale, box, style);
        if (BreakLines(text, style, room.x, LongWords::Keep).FitsIn(room)) break;
    }
    return scale;
}

/// From left to right: each stretch at a level or deeper is reversed, the deepest first.
std::vector<ShapedGlyph> InVisualOrder(Glyphs logical) {
    std::vector<ShapedGlyph> glyphs(logical.begin(), logical.end());
    if (glyphs.empty()) return glyphs;
    for (int level = std::ranges::max(glyphs, {}, &ShapedGlyph::level).level; level > 0; --level) {
        const auto isWithin = [level](const ShapedGlyph& glyph) { return glyph.level >= level; };
        for (auto end = glyphs.begin(); end != glyphs.end();) {
            const auto begin = std::find_if(end, glyphs.end(), isWithin);
            end = std::find_if_not(begin, glyphs.end(), isWithin);
            std::reverse(begin, end);
        }
    }
    return glyphs;
}

/// The share of the spare room that goes to the left of a line, and above the block.
Vec2 SpareShares(const TextStyle& style, bool rightToLeft) {
    const bool isRight = style.align == Align::Right || (style.align == Align::Start && rightToLeft);
    const bool isBottom = style.valign == VerticalAlign::Bottom;
    return {style.align == Align::Center ? 0.5f : static_cast<float>(isRight),
            style.valign == VerticalAlign::Middle ? 0.5f : static_cast<float>(isBottom)};
}

void PlaceLine(TextLayout& layout, Glyphs glyphs, Vec2 pen) {
    for (const ShapedGlyph& glyph : InVisualOrder(glyphs)) {
        const PlacedGlyph placed{glyph.face, glyph.id, glyph.size * layout.scale,
                                 pen + glyph.offset * layout.scale};
        pen.x += glyph.advance * layout.scale;
        if (glyph.isSpace) continue;
        const Rect shares = Single<Fonts>().InkOf(glyph.face, glyph.id);
        const Rect ink{placed.pen + shares.min * placed.size, placed.pen + shares.max * placed.size};
        layout.ink = layout.glyphs.empty() ? ink : Union(layout.ink, ink);
        layout.hasMissingGlyph |= glyph.id == 0;
        layout.glyphs.push_back(placed);
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout;
    if (text.empty()) return layout;
    const ShapedText shaped = ShapeText(text, style);
    if (style.shrink) layout.scale = ShrunkScale(shaped, style, box);
    const Vec2 room = RoomAt(layout.scale, box, style);
    const Block block = BreakLines(shaped, style, room.x, LongWords::Break, Balance::On);
    layout.lineCount = static_cast<int>(block.lines.size());
    layout.overflows = !block.FitsIn(room);

    const Vec2 spare = SpareShares(style, shaped.isRightToLeft);
    const float top = box.max.y - (box.Size().y - block.size.y * layout.scale) * spare.y;
    const float margin = style.outline * layout.scale;
    for (const Line& line : block.lines) {
        const float left = Lerp(box.min.x + margin, box.max.x - margin - line.width * layout.scale, spare.x);
        PlaceLine(layout, line.glyphs, {left, top - line.baseline * layout.scale});
    }
    return layout;
}

}  // namespace tumbra
