#pragma once

#include "engine/base/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

struct PresentObject;

/// A present on its way between its brick, the pop-up, the side panel and the HUD. It credits nothing; it
/// only flies, plays its sounds and removes itself at the end.
class PresentIcon : public Component {
public:
    static void Describe(Describer& type);

    /// The gem picture, or the current skin's icon of the booster.
    void InitiateImage(const PresentObject& presentObject);
    void InitiateFromBlockToPanel(const PresentObject& presentObject, float totalTime);
    void InitiateFromBlockToPopup(const PresentObject& presentObject, float totalTime);
    void InitiateFromPopupToPanel(const PresentObject& presentObject, float totalTime);
    /// To the gem counter, or to the button of the present's booster.
    void InitiateFromPanelToBottomUI(const PresentObject& presentObject, float totalTime);
    void InitiateFromPopoupToBottomUI(const PresentObject& presentObject, float totalTime);

    Picture gem;

private:
    void OnCreate() override;
    void FlyToPanel(float delay, float time);
    void FlyToBottomUI(const PresentObject& presentObject, float totalTime);
};

/// Where the icons that fly to the side panel land, read from the panel's container as it stands now.
Vec3 PresentPanelPoint();

}  // namespace tumbra
