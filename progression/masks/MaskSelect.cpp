/*
 * Builds a two-column grid with a cell for each entry of maskSprites and keeps the cells in step
 * with the profile. An entry's place in maskSprites is its mask number, which the cell keeps and
 * hands to the CanvasManager when clicked. After a purchase or a change of mask, UpdateSelected
 * dresses the shaman and refreshes the cells, which do not follow the profile by themselves.
 */
#include "progression/masks/MaskSelect.h"

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "hud/CanvasManager.h"
#include "progression/masks/Masks.h"
#include "progression/shaman/ShamanRanking.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

constexpr int kColumns = 2;
constexpr float kColumnOffset = 130;
constexpr float kRowHeight = 300;
constexpr float kContentWidth = 400;

// Cells fill a row from left to right, and y falls with each row: index 3 is in row 3 / 2 = 1 and
// odd, so it stands at (130, -300).
Vec3 CellPosition(int index) {
    const int row = index / kColumns;
    return {index % kColumns == 0 ? -kColumnOffset : kColumnOffset, -kRowHeight * static_cast<float>(row), 0};
}

}  // namespace

TUMBRA_COMPONENT(MaskSelectItem);

void MaskSelectItem::Describe(Describer& type) {
    using Self = MaskSelectItem;
    Component::Describe(type);
    type.Field("maskSprite", &Self::maskSprite).Field("txtCost", &Self::txtCost);
    type.Field("lockedMask", &Self::lockedMask).Field("unlockedMask", &Self::unlockedMask);
    type.Field("selectedIcon", &Self::selectedIcon);
    type.Message("ImageClicked", &Self::ImageClicked).Message("ButtonClicked", &Self::ButtonClicked);
}

void MaskSelectItem::Init(int maskIndex, const Picture& sprite, int cost) {
    maskSprite->picture = sprite;
    txtCost->text = std::to_string(cost);
    // The index has to be set before UpdateStatus, which looks up ownership and the worn mask by
    // it.
    index = maskIndex;
    UpdateStatus();
}

void MaskSelectItem::UpdateStatus() {
    lockedMask->SetActive(!OwnsMask(index));
    unlockedMask->SetActive(OwnsMask(index));
    selectedIcon->SetActive(index == CurrentProfile().ShamanMaskIndex);
}

void MaskSelectItem::ImageClicked() {
    // A press on the picture of a locked mask does nothing; buying goes through ButtonClicked.
    if (OwnsMask(index)) SingletonManager::Instance().CanvasManager()->btnSelectMask_Clicked(index);
}

void MaskSelectItem::ButtonClicked() {
    SingletonManager::Instance().CanvasManager()->btnBuyMask_Clicked(index);
}

TUMBRA_COMPONENT(MaskSelect);

void MaskSelect::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("maskSprites", &MaskSelect::maskSprites);
    type.Field("maskSelectionItemPrefab", &MaskSelect::maskSelectionItemPrefab);
    type.Field("maskSelectionContent", &MaskSelect::maskSelectionContent);
    type.Message("CloseButtonClicked", &MaskSelect::CloseButtonClicked);
}

void MaskSelect::OnStart() {
    // Rounds up, so that an odd last mask gets a row of its own: 5 masks need (5 + 2 - 1) / 2 = 3
    // rows.
    SizeContent((static_cast<int>(maskSprites.size()) + kColumns - 1) / kColumns);
    for (const Picture& sprite : maskSprites) {
        // The new cell is not in items yet, so the current size is its number.
        const int index = static_cast<int>(items.size());
        Object& cell = Instantiate(maskSelectionItemPrefab, {.parent = maskSelectionContent});
        cell.SetName(fmt::format("mask_{}", index));
        cell.SetLocalPosition(CellPosition(index));
        items.emplace_back(cell.Get<MaskSelectItem>())->Init(index, sprite, kMaskPrice);
    }
    ScrollToRow(CurrentProfile().ShamanMaskIndex / kColumns);
}

// The cells are placed from the pivot, so that goes to the middle of the first row.
void MaskSelect::SizeContent(int rows) {
    Layout layout = maskSelectionContent->GetLayout();
    layout.size = {kContentWidth, kRowHeight * static_cast<float>(rows)};
    // A pivot is a fraction of the height, counted from the bottom. With 3 rows the content is 900
    // high and the pivot is 1 - 150 / 900, about 0.83, which lies 150 below the top edge.
    layout.pivot.y = 1 - kRowHeight / 2 / layout.size.y;
    maskSelectionContent->SetLayout(layout);
}

void MaskSelect::ScrollToRow(int row) {
    const float viewHeight = maskSelectionContent->Parent()->Size().y;
    const float travel = maskSelectionContent->Size().y - viewHeight;
    // Content that fits the view has nowhere to scroll, and travel could not serve as a divisor
    // below.
    if (travel <= 0) return;
    // Puts the middle of the row in the middle of the view. With 5 rows and a view 600 high,
    // travel is 900; row 2 gives 300 * 2.5 - 300 = 450 from the top, so the position is 1 - 450 /
    // 900 = 0.5, where 1 is the top.
    const float fromTop = kRowHeight * (static_cast<float>(row) + 0.5f) - viewHeight / 2;
    maskSelectionContent->FindInParents<ScrollView>()->SetNormalizedPosition({0, 1 - fromTop / travel});
}

void MaskSelect::SetMaskBuyPanel(Handle<Object> parent) {
    Log::Info("Current Mask Index:{}", CurrentProfile().ShamanMaskIndex);
    shamanObject = parent->Find<ShamanRanking>();
}

void MaskSelect::UpdateSelected() {
    // There is no shaman to dress until SetMaskBuyPanel has found one; the cells are refreshed
    // either way.
    if (shamanObject) shamanObject->WearMask();
    for (const Handle<MaskSelectItem>& item : items)
        item->UpdateStatus();
}

void MaskSelect::BuyMask(int index, int price) {
    SoundTrigger::Instance().PlayButtonClick();
    // The profile must hold the purchase before UpdateSelected reads it, or the cell would stay
    // locked.
    PurchaseMask(index, price);
    UpdateSelected();
    QxAdjust::inst().LogMaskSelected(true, index);
}

void MaskSelect::CloseButtonClicked() {
    SoundTrigger::Instance().PlayButtonClick();
    SingletonManager::Instance().CanvasManager()->hideMaskSelection_Clicked();
}

}  // namespace tumbra
