/*
 * Sets the object's picture when the icon is created and again whenever the skin changes. The
 * object must also carry an Image.
 */
#include "boosters/use/BoosterIcon.h"

#include "core/SingletonManager.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {

TUMBRA_COMPONENT(BoosterIcon);

void BoosterIcon::Describe(Describer& description) {
    Component::Describe(description);
    description.Field("type", &BoosterIcon::type).Field("iconType", &BoosterIcon::iconType);
}

void BoosterIcon::OnCreate() {
    SingletonManager::Instance().SkinManager().skinChangedEvent.Subscribe(*this, [this] { OnSkinChanged(); });
    OnSkinChanged();
}

void BoosterIcon::OnSkinChanged() {
    // Both fields are read afresh here, so a change to either shows only after the next call.
    Owner().Get<Image>().picture = CurrentSkin().GetBoosterIcon(type, iconType);
}

}  // namespace tumbra
