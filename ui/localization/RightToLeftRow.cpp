/*
 * Mirrors the row's children whenever the reading direction of the language differs from the way
 * the row stands now. The start handler subscribes to language changes and then checks once
 * itself. `turned_` holds the present state, so a change between two languages of the same
 * direction moves nothing.
 */
#include "ui/localization/RightToLeftRow.h"

#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {
namespace {

// Anchors 0 to 0.25 with pivot 0 and position 20 become anchors 0.75 to 1 with pivot 1 and
// position -20. The vertical values stay.
Layout Mirrored(Layout layout) {
    // Kept aside because the next line overwrites it before the maximum is worked out.
    const float anchorMin = layout.anchorMin.x;
    layout.anchorMin.x = 1 - layout.anchorMax.x;
    layout.anchorMax.x = 1 - anchorMin;
    layout.pivot.x = 1 - layout.pivot.x;
    layout.position.x = -layout.position.x;
    return layout;
}

Align Mirrored(Align align) {
    return align == Align::Left ? Align::Right : align == Align::Right ? Align::Left : align;
}

}  // namespace

TUMBRA_COMPONENT(RightToLeftRow);

void RightToLeftRow::Describe(Describer& type) {
    Component::Describe(type);
}

void RightToLeftRow::OnStart() {
    LocalizationService::Instance().OnChangeLocalization.Subscribe(*this, [this] { FollowLanguage(); });
    FollowLanguage();
}

void RightToLeftRow::FollowLanguage() {
    if (turned_ != LocalizationService::Instance().ReadsRightToLeft()) TurnChildrenRound();
}

// Turning twice restores the row, so nothing of its first places needs keeping.
void RightToLeftRow::TurnChildrenRound() {
    turned_ = !turned_;
    for (const auto& child : Owner().Children()) {
        child->SetLayout(Mirrored(child->GetLayout()));
        if (const Handle<Text> text = child->Find<Text>()) text->align = Mirrored(text->align);
    }
}

}  // namespace tumbra
