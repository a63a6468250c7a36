#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Button;
class PageView;

/// The bottom bar's skin picker: a page for each skin, and a button that wears the one in the middle.
class BuySkinHelper : public Component {
public:
    static void Describe(Describer& type);

    void SkinSelectionChanged(int selectedPage);
    /// Marks the worn skin; the first opening ends the bar button's badge.
    void SetSkinBuyPanel();
    void UpdateSelected();
    /// Shows the other skin on the bar button, with its badge while the picker is new.
    void WearSkinToParent();
    /// Wears the skin in the middle.
    void GUIEventBtnSelectMaskClick();
    /// Skins cost nothing; the button only clicks.
    void GUIEventBtnBuyMaskClick();

    /// The bar button; its first child is the badge.
    Handle<Object> parentButton;
    /// By skin.
    std::vector<Picture> skinSpriteList;
    Handle<Button> btnListBuySkin, btnListSelectSkin;
    std::vector<Handle<Object>> imgSkinObjects;
    /// The skin of each page.
    std::vector<int> skinIndexes;
    Handle<PageView> ScrollerObject;
    bool snap = true;
    bool isNew = false;
    int selectedIndex = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    int SkinOfPage(int page) const;
};

}  // namespace tumbra
