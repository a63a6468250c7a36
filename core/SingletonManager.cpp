/*
 * Gives the rest of the game one place to reach scene components and shared services. Scene
 * components are searched for on first use and kept in a handle; the services at the end are
 * fetched from their own accessors or from the registry on each call. Once a scene's component is
 * destroyed its handle turns empty, and the next call searches again, so nothing has to be reset
 * when the scene changes.
 */
#include "core/SingletonManager.h"

#include "boosters/use/BoosterEvent.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "engine/base/Registry.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "progression/masks/BuyMaskHelper.h"
#include "progression/ranks/XPRankCircle.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/skins/SkinManager.h"
#include "progression/themes/ThemeOrganizer.h"
#include "progression/themes/ThemeOrganizerHome.h"
#include "services/social/SocialFBManager.h"
#include "shop/ads/WatchAdPanel.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/home/HomeBottomMenuHelper.h"
#include "ui/home/Intro.h"
#include "ui/settings/SettingsScene.h"
#include "ui/shape/IphoneXFixer.h"

namespace tumbra {
namespace {

// Takes the member by reference so that a find is stored for the next call. A failed search leaves
// it empty and is therefore repeated on every call, which matters to code that asks often in a
// scene without the component.
template <class T>
Handle<T> Cached(Handle<T>& cache) {
    if (!cache) cache = FindComponent<T>();
    return cache;
}

}  // namespace

SingletonManager& SingletonManager::Instance() {
    return Single<SingletonManager>();
}

Handle<CanvasManager> SingletonManager::CanvasManager() {
    return Cached(canvasManager_);
}

Handle<Main> SingletonManager::Main() {
    return Cached(main_);
}

Handle<BoosterEvent> SingletonManager::BoosterEvent() {
    return Cached(boosterEvent_);
}

Handle<GUIEventListener> SingletonManager::GuiEventListener() {
    return Cached(guiEventListener_);
}

Handle<SettingsScene> SingletonManager::SettingsScene() {
    return Cached(settingsScene_);
}

Handle<Intro> SingletonManager::IntroScene() {
    return Cached(intro_);
}

Handle<GameEngineTimeBased> SingletonManager::GameEngineTimeBased() {
    return Cached(gameEngineTimeBased_);
}

// A circle given through SetXPRankCircle is returned without a search for as long as it lives.
Handle<XPRankCircle> SingletonManager::XPRankCircle() {
    return Cached(xpRankCircle_);
}

Handle<ShamanRanking> SingletonManager::ShamanRanking() {
    return Cached(shamanRanking_);
}

Handle<BuyMaskHelper> SingletonManager::BuyMaskHelper() {
    return Cached(buyMaskHelper_);
}

Handle<HomeBottomMenuHelper> SingletonManager::HomeBottomMenuHelper() {
    return Cached(homeBottomMenuHelper_);
}

Handle<IphoneXFixer> SingletonManager::IphoneXFixer() {
    return Cached(iPhoneXFixer_);
}

Handle<WatchAdPanel> SingletonManager::WatchAdPanel() {
    return Cached(watchAdPanel_);
}

Handle<ThemeOrganizer> SingletonManager::ThemeOrganizer() {
    return Cached(themeOrganizer_);
}

Handle<ThemeHandler::ThemeOrganizerHome> SingletonManager::ThemeOrganizerHome() {
    return Cached(themeOrganizerHome_);
}

// The namespace must be spelled out in this body and the ones below: inside the class, the plain
// name means the method and hides the type. The return type stands before the class name, so there
// the plain name still works.
SoundTrigger& SingletonManager::SoundTrigger() {
    return tumbra::SoundTrigger::Instance();
}

// Returns a reference, unlike the scene lookups, so callers need no check for an empty handle.
SkinManager& SingletonManager::SkinManager() {
    return Single<tumbra::SkinManager>();
}

Handle<SocialFBManager> SingletonManager::SocialFBManager() {
    return tumbra::SocialFBManager::Instance();
}

Handle<BackButtonAction> SingletonManager::BackButtonAction() {
    return tumbra::BackButtonAction::SingleInstance();
}

}  // namespace tumbra
