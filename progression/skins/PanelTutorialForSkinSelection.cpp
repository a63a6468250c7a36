/*
 * Leaves the hint up for a while, then clears everything but the icon and flies it to the skin
 * button as it shrinks. OnStart only sets a timer; FlyToTheButton starts two tweens of equal
 * length, and the end of the scaling one closes the hint. The profile is marked and saved at that
 * moment, so a panel that goes earlier leaves inGameSkinTutorialWatched as it was.
 */
#include "progression/skins/PanelTutorialForSkinSelection.h"

#include "core/state/UserPref.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

constexpr float kWaitBeforeFlying = 2;
constexpr float kFlightTime = 1;
constexpr Vec3 kShrunkScale{0.22f, 0.22f, 1};
/// Where the in-game skin button stands on a canvas of the usual size, for a scene without one.
constexpr Vec3 kButtonPlace{258.9f, 627.2f, 0};

}  // namespace

TUMBRA_COMPONENT(PanelTutorialForSkinSelection);

void PanelTutorialForSkinSelection::Describe(Describer& type) {
    using Self = PanelTutorialForSkinSelection;
    Component::Describe(type);
    type.Field("imgSkinIcon", &Self::imgSkinIcon)
        .Field("PanelTutorialSkinSelectionOverlay", &Self::PanelTutorialSkinSelectionOverlay)
        .Field("txtDescription", &Self::txtDescription);
}

void PanelTutorialForSkinSelection::OnStart() {
    CallAfter(kWaitBeforeFlying, [this] { FlyToTheButton(); });
}

void PanelTutorialForSkinSelection::FlyToTheButton() {
    // An alpha of 0 hides the overlay's picture but leaves its object active.
    PanelTutorialSkinSelectionOverlay->color = Color{1, 1, 1, 0};
    txtDescription->SetActive(false);
    Object& icon = *imgSkinIcon;
    // Only this tween carries an onComplete, so the save and the removal happen once. Destroy
    // comes last, after the profile has been written.
    tween::ScaleTo(icon, kShrunkScale, {.time = kFlightTime, .ease = Ease::Linear, .onComplete = [this] {
                                            CurrentProfile().inGameSkinTutorialWatched = true;
                                            SaveProfile();
                                            Owner().Destroy();
                                        }});
    if (const Handle<Object> button = FindObject("btnChangeSkin")) {
        tween::MoveTo(icon, button->Position(), {.time = kFlightTime, .ease = Ease::OutSine});
    } else {
        // The fixed place counts from the icon's parent, hence Space::Local.
        tween::MoveTo(icon, kButtonPlace,
                      {.time = kFlightTime, .ease = Ease::OutSine, .space = Space::Local});
    }
}

}  // namespace tumbra
