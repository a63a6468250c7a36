#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tumbra {

class Button;
class PageView;

/// The bottom bar's mask picker: a page for each mask, and a button that wears or buys the one in the middle.
class BuyMaskHelper : public Component {
public:
    static void Describe(Describer& type);

    void MaskSelectionChanged(int selectedPage);
    /// Turns to the mask that is worn.
    void SetMaskBuyPanel();
    void WearMaskToParent();
    /// Follows a change of what is owned or worn.
    void UpdateSelected();
    /// The caller has made sure that the player has the gems.
    void BuyMask(int index, int price);
    void hideMaskSelection_Clicked();

    Handle<Object> parentShamanInstance;
    Handle<Button> btnListBuyMask, btnListSelectMask;
    /// Lies over the select button while the mask in the middle is the one worn.
    Handle<Object> selectedIcon;
    /// By mask number.
    std::vector<Handle<Object>> imgMaskObjects;
    Handle<PageView> ScrollerObject;
    int selectedIndex = 0;

private:
    void OnEnable() override { SetMaskBuyPanel(); }
    void OnStart() override;
    void ShowButtons();
};

}  // namespace tumbra
