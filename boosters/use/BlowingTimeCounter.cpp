/*
 * Redraws the booster bar when the refresh timer in GameData fires. OnCreate puts the timer in
 * place and triggers it, a change of skin does the same, and OnUpdate polls it and passes every
 * entry of BoosterList to Redraw. Redraw gathers the widgets of one button, and Show brings them
 * into line with the booster's lock and count. OnUpdate reads the timer without testing that it
 * exists, so OnCreate has to run first.
 */
#include "boosters/use/BlowingTimeCounter.h"

#include "boosters/inventory/BoosterManager.h"
#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {
namespace {

constexpr float kRedrawSeconds = 2;
constexpr std::string_view kRefillEffect = "Prefabs/Effects/ButtonPress";

// Holds references to live widgets and is built anew for each redraw; it must not be kept beyond
// the call to Show.
struct ButtonParts {
    Image& icon;
    Image& halo;
    Image& badge;
    Text& count;
    std::string_view countMessage;
};

// Triggering the new timer spares the bar the two-second wait before its first redraw.
void RedrawSoon() {
    GameData::SingleInstance().checkInGameBoosterRefreshTime.emplace(kRedrawSeconds).Trigger();
}

void ShowLock(Image& icon, const Booster& booster) {
    const Picture locked = CurrentSkin().GetBoosterIcon(booster.BoosterName, SkinBoosterIconType::DISABLED);
    if (!booster.Unlocked) {
        icon.picture = locked;
    } else if (icon.picture == locked) {
        icon.picture = CurrentSkin().GetBoosterIcon(booster.BoosterName, SkinBoosterIconType::NORMAL);
    }
}

void ShowCount(const ButtonParts& button, int count) {
    // An inactive label means that the booster was not ready at the last redraw. Going from 0 to 1
    // therefore plays the effect and the sound once, while going from 1 to 2 changes just the
    // number.
    if (Object& label = button.count.Owner(); !label.IsActive()) {
        label.SetActive(true);
        Instantiate(Template::Load(kRefillEffect), {.parent = label}).SetLocalPosition(Vec3(0));
        SoundTrigger::Instance().PlayRefillBoosterClingEffect();
    }
    SendToHud(button.countMessage, count);
}

void Show(const Booster& booster, const ButtonParts& button) {
    const CanvasManager& canvas = *SingletonManager::Instance().CanvasManager();
    const bool ready = booster.Unlocked && booster.Count > 0;
    ShowLock(button.icon, booster);
    // The halo is full for a locked booster and for one that has run out; only the badge tells the
    // two apart.
    button.halo.fillAmount = ready ? 0 : 1;
    if (ready) {
        button.badge.picture = canvas.spriteBoosterFull;
        ShowCount(button, booster.Count);
    } else {
        button.badge.picture = booster.Unlocked ? canvas.spriteBoosterPlus : canvas.spriteBoosterLocked;
        // Switching the label off is what lets ShowCount notice the next refill.
        button.count.Owner().SetActive(false);
    }
}

}  // namespace

TUMBRA_COMPONENT(BlowingTimeCounter);

void BlowingTimeCounter::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("imgBlowingHalo", &BlowingTimeCounter::imgBlowingHalo);
    type.Field("imgCollectorHalo", &BlowingTimeCounter::imgCollectorHalo);
    type.Field("imgSmasherHalo", &BlowingTimeCounter::imgSmasherHalo);
}

void BlowingTimeCounter::OnCreate() {
    RedrawSoon();
    // A new skin brings its ordinary icons, also to the locked buttons.
    SingletonManager::Instance().SkinManager().skinChangedEvent.Subscribe(*this, RedrawSoon);
}

void BlowingTimeCounter::OnUpdate() {
    GameData& data = GameData::SingleInstance();
    if (!data.checkInGameBoosterRefreshTime->IsTriggered()) return;
    // Redraw may call UnlockBooster while this loop refers into the list, so unlocking must not
    // add or remove entries.
    for (const Booster& booster : data.CurrentGameBoosters.BoosterList) {
        Redraw(booster);
    }
}

void BlowingTimeCounter::Redraw(const Booster& booster) const {
    const Main& main = *SingletonManager::Instance().Main();
    const CanvasManager& canvas = *SingletonManager::Instance().CanvasManager();
    switch (booster.BoosterName) {
        case BoosterName::CleanBoard:
            return Show(booster, {*main.imgSmashBlocksIcon, *imgSmasherHalo, *canvas.btnCleanBoardPlus,
                                  *main.txtSmashBlocksBoosterCount, "SetSmashBlocksBoosterCount"});
        case BoosterName::CleanColor:
            return Show(booster, {*main.imgCleanColorIcon, *imgCollectorHalo, *canvas.btnCleanColorPlus,
                                  *main.txtCleanColorsBoosterCount, "SetCleanColorBoosterCount"});
        case BoosterName::BlowingBrick:
            // This kind is unlocked by the redraw itself. Show then reads the same reference, and
            // so draws the state that the call left behind.
            if (!booster.Unlocked) BoosterManager::SingleInstance().UnlockBooster(booster.BoosterName);
            return Show(booster, {*main.imgBlowingIcon, *imgBlowingHalo, *canvas.btnBlowingPlus,
                                  *main.txtBlowingBoosterCount, "SetBlowingBoosterCount"});
    }
}

}  // namespace tumbra
