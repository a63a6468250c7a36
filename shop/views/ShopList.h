#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class ScrollView;

/// A shop's scrolling list, which opens at its top with five rows held back for the "more" button.
class ShopList : public Component {
public:
    static void Describe(Describer& type);

    virtual void MoreButtonOnClick();

    Handle<Object> moreButton;
    Handle<ScrollView> scrollRect;
    Handle<Object> o1, o2, o3, o4, o5;

protected:
    void OnStart() override;
};

}  // namespace tumbra
