/*
 * Widens and shifts two theme backgrounds once, at the start, if the screen's ratio is below a
 * limit.
 */
#include "ui/shape/IpadFixer.h"

#include "engine/Run.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

// A 4:3 screen, at about 1.33, is widened; a 16:9 one, at about 1.78, is not.
constexpr float kWideBelowRatio = 1.45f;
constexpr float kExtraWidth = 250;

void Widen(Handle<Object> background, float shift) {
    if (!background) return;
    Layout layout = background->GetLayout();
    layout.size.x += kExtraWidth;
    layout.position.x += shift;
    background->SetLayout(layout);
}

}  // namespace

TUMBRA_COMPONENT(IpadFixer);

void IpadFixer::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("BackgroundNormalTheme", &IpadFixer::BackgroundNormalTheme)
        .Field("WinterTheme", &IpadFixer::WinterTheme);
}

void IpadFixer::OnStart() {
    iPad = Screen::Ratio() < kWideBelowRatio;
    if (!iPad) return;
    // With a centred pivot, 250 more width and a shift of -125 keep the right edge in place and
    // move the left one out by 250. The winter background grows to the other side.
    Widen(BackgroundNormalTheme, -kExtraWidth / 2);
    Widen(WinterTheme, kExtraWidth / 2);
}

}  // namespace tumbra
