/*
 * Turns a press on a skin card into a saved choice, a reloaded skin and a log entry. Both dialogs
 * write the profile first and call ChangeSkin afterwards, because the manager reads the choice
 * from there. SkinSelect goes through ChooseSkin, which respects winter, and refreshes the button
 * that opened it; SkinSelectTutorial sets both skin fields itself and then lets the level loader
 * go on.
 */
#include "progression/skins/SkinSelect.h"

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "progression/skins/SkinManager.h"
#include "progression/skins/SkinSelectButton.h"
#include "services/events/QxAdjust.h"
#include "ui/home/Intro.h"
#include "ui/loader/LevelLoaderScreen.h"

namespace tumbra {

// In winter with skin 0 worn, choosing 1 stores 1 in selectedSkinIndex_PreviousSelection and
// leaves selectedSkinIndex at 0; RestoreSkinAfterWinter later copies it over.
void ChooseSkin(int skinIndex) {
    UserPref& profile = CurrentProfile();
    // Winter always plays with the first skin, so a choice made there waits for the player's return.
    profile.selectedSkinIndex_PreviousSelection = skinIndex;
    if (!profile.IsWinter()) profile.selectedSkinIndex = skinIndex;
    SaveProfile();
}

TUMBRA_COMPONENT(SkinSelect);

void SkinSelect::Describe(Describer& type) {
    using Self = SkinSelect;
    Dialog::Describe(type);
    type.Field("imgSkinSelected", &Self::imgSkinSelected).Field("playButton", &Self::playButton);
    type.Message("GUIEventBtnSelectSkinClick", &Self::GUIEventBtnSelectSkinClick)
        .Message("GUIEventBtnPlayClicked", &Self::GUIEventBtnPlayClicked);
}

void SkinSelect::SetSkinBuyPanel(Handle<SkinSelectButton> parent, bool hasPlayButton) {
    Log::Info("Current Skin Index:{}", CurrentProfile().selectedSkinIndex);
    parentButton = parent;
    playButton->SetActive(hasPlayButton);
    UpdateSelected();
}

// A selected index without a card leaves every mark off.
void SkinSelect::UpdateSelected() {
    const int selected = CurrentProfile().selectedSkinIndex;
    for (std::size_t skin = 0; skin < imgSkinSelected.size(); ++skin)
        imgSkinSelected[skin]->SetActive(static_cast<int>(skin) == selected);
}

void SkinSelect::GUIEventBtnSelectSkinClick(int skinIndex) {
    SoundTrigger::Instance().PlayButtonClick();
    // Compared before ChooseSkin, which may overwrite the old index. Pressing the worn skin's card
    // starts no effect.
    if (skinIndex != CurrentProfile().selectedSkinIndex && parentButton)
        parentButton->InitSkinChangedEffect();
    ChooseSkin(skinIndex);
    UpdateSelected();
    if (parentButton) parentButton->ChangeStatus();
    // In winter ChooseSkin leaves selectedSkinIndex alone, so the press gives the manager no new
    // skin to load.
    SingletonManager::Instance().SkinManager().ChangeSkin();
    QxAdjust::inst().LogSkinSelected(skinIndex);
    Hide();
}

void SkinSelect::GUIEventBtnPlayClicked() {
    SoundTrigger::Instance().PlayButtonClick();
    // Where there is a home screen, Intro takes the press over and this method does not hide the
    // dialog itself.
    if (const Handle<Intro> home = SingletonManager::Instance().IntroScene()) return home->BtnPlay_Clicked();
    Hide();
}

TUMBRA_COMPONENT(SkinSelectTutorial);

void SkinSelectTutorial::Describe(Describer& type) {
    using Self = SkinSelectTutorial;
    Dialog::Describe(type);
    type.Field("LevelLoaderReference", &Self::LevelLoaderReference);
    type.Message("BtnSelectClassicSkin_Clicked", &Self::BtnSelectClassicSkin_Clicked)
        .Message("BtnSelectNekoSkin_Clicked", &Self::BtnSelectNekoSkin_Clicked);
}

void SkinSelectTutorial::OnStart() {
    QxAdjust::inst().LogSkinButtonClicked(QxAdjust::SkinSelectionButton::TUTORIAL);
}

void SkinSelectTutorial::BtnSelectClassicSkin_Clicked() {
    Choose(0);
}

void SkinSelectTutorial::BtnSelectNekoSkin_Clicked() {
    Choose(1);
}

void SkinSelectTutorial::Choose(int skinIndex) {
    UserPref& profile = CurrentProfile();
    // Equal fields leave RestoreSkinAfterWinter nothing to bring back. The save follows in
    // ContinueTutorialWithSelectedSkin.
    profile.selectedSkinIndex = profile.selectedSkinIndex_PreviousSelection = skinIndex;
    ContinueTutorialWithSelectedSkin();
    QxAdjust::inst().LogSkinSelected(skinIndex);
}

void SkinSelectTutorial::ContinueTutorialWithSelectedSkin() {
    SoundTrigger::Instance().PlayButtonClick();
    SaveProfile();
    SingletonManager::Instance().SkinManager().ChangeSkin();
    // Comes after ChangeSkin, so the tutorial goes on with the chosen skin already in place.
    LevelLoaderReference->Get<LevelLoaderScreen>().SkinSelectedContinueTutorial();
    Hide();
}

}  // namespace tumbra
