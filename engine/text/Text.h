#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

namespace tumbra {

struct TextLayout;

/// UTF-8 text in its object's rectangle; on an object without one it is aligned on the pivot and neither
/// wraps nor shrinks. Text in any script is given in logical order. It is laid out only when it is drawn or
/// measured, so setting it costs nothing.
class Text : public Graphic {
public:
    Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() override;

    static void Describe(Describer& type);
    void Draw(DrawList& list, Color tint) const override;

    /// The rectangle that the letters really cover, in the object's units.
    Rect InkRect() const;
    /// Whether the lines need more than the rectangle, even after shrinking.
    bool Overflows() const;
    /// Whether the text holds a character that none of the fonts has.
    bool HasMissingGlyph() const;
    const TextLayout& LaidOut() const;

    std::string text;
    float size = 36;  ///< In the object's units.
    Weight weight = Weight::Heavy;
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrink = true;    ///< Makes the text smaller until it fits its rectangle.
    bool richText = true;  ///< Reads "<size=N>" and "</size>".
    float lineSpacing = 1;
    float outline = 0;  ///< Its width, in the object's units.
    Color outlineColor = Color::FromBytes(0x3a, 0x21, 0x50);
    Vec2 shadow{0};  ///< Its offset.
    Color shadowColor = Color::FromBytes(0x3a, 0x21, 0x50);

private:
    struct Cache;

    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace tumbra
