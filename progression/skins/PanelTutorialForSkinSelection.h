#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class Image;

/// A hint that points at the in-game skin button once: the skin's picture shrinks onto the button, and the
/// panel goes.
class PanelTutorialForSkinSelection : public Component {
public:
    static void Describe(Describer& type);

    Handle<Object> imgSkinIcon;
    Handle<Image> PanelTutorialSkinSelectionOverlay;
    Handle<Object> txtDescription;

private:
    void OnStart() override;
    void FlyToTheButton();
};

}  // namespace tumbra
