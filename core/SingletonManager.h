#pragma once

#include "engine/base/Handle.h"

namespace tumbra {

class BackButtonAction;
class BoosterEvent;
class BuyMaskHelper;
class CanvasManager;
class GUIEventListener;
class GameEngineTimeBased;
class HomeBottomMenuHelper;
class Intro;
class IphoneXFixer;
class Main;
class SettingsScene;
class ShamanRanking;
class SkinManager;
class SocialFBManager;
class SoundTrigger;
class ThemeOrganizer;
class WatchAdPanel;
class XPRankCircle;
namespace ThemeHandler {
class ThemeOrganizerHome;
}

/// Where code finds the components of the loaded scene and a few shared services. Main thread only.
class SingletonManager {
public:
    static SingletonManager& Instance();

    // Each is the first such component on an active object, remembered for as long as it lives. The handle is
    // empty in a scene that has none.
    Handle<tumbra::CanvasManager> CanvasManager();
    Handle<tumbra::Main> Main();
    Handle<tumbra::BoosterEvent> BoosterEvent();
    Handle<GUIEventListener> GuiEventListener();
    Handle<tumbra::SettingsScene> SettingsScene();
    Handle<Intro> IntroScene();
    Handle<tumbra::GameEngineTimeBased> GameEngineTimeBased();
    Handle<tumbra::XPRankCircle> XPRankCircle();
    Handle<tumbra::ShamanRanking> ShamanRanking();
    Handle<tumbra::BuyMaskHelper> BuyMaskHelper();
    Handle<tumbra::HomeBottomMenuHelper> HomeBottomMenuHelper();
    Handle<tumbra::IphoneXFixer> IphoneXFixer();
    Handle<tumbra::WatchAdPanel> WatchAdPanel();
    Handle<tumbra::ThemeOrganizer> ThemeOrganizer();
    Handle<ThemeHandler::ThemeOrganizerHome> ThemeOrganizerHome();

    void SetXPRankCircle(Handle<tumbra::XPRankCircle> circle) { xpRankCircle_ = circle; }

    // These are made when there is none.
    tumbra::SoundTrigger& SoundTrigger();
    tumbra::SkinManager& SkinManager();
    Handle<tumbra::SocialFBManager> SocialFBManager();
    Handle<tumbra::BackButtonAction> BackButtonAction();

private:
    Handle<tumbra::CanvasManager> canvasManager_;
    Handle<tumbra::Main> main_;
    Handle<tumbra::BoosterEvent> boosterEvent_;
    Handle<GUIEventListener> guiEventListener_;
    Handle<tumbra::SettingsScene> settingsScene_;
    Handle<Intro> intro_;
    Handle<tumbra::GameEngineTimeBased> gameEngineTimeBased_;
    Handle<tumbra::XPRankCircle> xpRankCircle_;
    Handle<tumbra::ShamanRanking> shamanRanking_;
    Handle<tumbra::BuyMaskHelper> buyMaskHelper_;
    Handle<tumbra::HomeBottomMenuHelper> homeBottomMenuHelper_;
    Handle<tumbra::IphoneXFixer> iPhoneXFixer_;
    Handle<tumbra::WatchAdPanel> watchAdPanel_;
    Handle<tumbra::ThemeOrganizer> themeOrganizer_;
    Handle<ThemeHandler::ThemeOrganizerHome> themeOrganizerHome_;
};

}  // namespace tumbra
