#pragma once

#include <vector>

#include "engine/data/Template.h"
#include "engine/render/Picture.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Image;
class ShamanRanking;
class Text;

/// One mask in the dialog.
class MaskSelectItem : public Component {
public:
    static void Describe(Describer& type);

    void Init(int maskIndex, const Picture& sprite, int cost);
    void UpdateStatus();
    /// Wears the mask, if it is owned.
    void ImageClicked();
    void ButtonClicked();

    Handle<Image> maskSprite;
    Handle<Object> lockedMask, unlockedMask, selectedIcon;
    Handle<Text> txtCost;
    int index = 0;
};

/// The dialog that lists every mask in two columns, to be worn or bought.
class MaskSelect : public Dialog {
public:
    static void Describe(Describer& type);

    /// `parent` is the shaman whom the dialog dresses.
    void SetMaskBuyPanel(Handle<Object> parent);
    void UpdateSelected();
    /// The caller has made sure that the player has the gems.
    void BuyMask(int index, int price);
    void CloseButtonClicked();

    /// By mask number.
    std::vector<Picture> maskSprites;
    Template maskSelectionItemPrefab;
    Handle<Object> maskSelectionContent;

private:
    void OnStart() override;
    void SizeContent(int rows);
    void ScrollToRow(int row);

    Handle<ShamanRanking> shamanObject;
    std::vector<Handle<MaskSelectItem>> items;
};

}  // namespace tumbra
