/*
 * Writes the score, level, backdrop, top corner and gem balance to the HUD, reading most figures
 * from GameData and the profile. A new score goes through writeCurrentScoreToGUI to
 * LevelUpProgress, which moves the bar and, at a level's first points, has the next level's art
 * made. WriteLevelUpToGUI later shows that level's backdrop and clears isNextLevelMadeAhead_, so
 * the cycle can begin again. GameData has to hold the new score, level and level item before these
 * methods are called.
 */
#include "hud/GUIManager.h"

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/LevelBackdrop.h"
#include "hud/TextMotion.h"
#include "progression/skins/SkinManager.h"
#include "progression/themes/ThemeOrganizer.h"
#include "ui/gameover/PanelGameOver.h"
#include "ui/localization/Localized.h"
#include "ui/shape/IphoneXFixer.h"

namespace tumbra {
namespace {

constexpr float kBoosterRefreshSeconds = 2;
constexpr float kHaloAtRest = 0.15f;

// One pulse made of two tweens and lasting a second: alpha rises from 0.15 to 0.45 in 0.6 seconds,
// then the delayed second tween takes it from 0.4 back to 0.15 in 0.4 seconds. The setter refers
// to the halo, so the image must exist while they run.
void PulseScoreHalo(Image& halo) {
    constexpr const char* kName = "scoreBackgroundAnimator";
    constexpr float kRiseTime = 0.6f;
    const auto setAlpha = [&halo](float alpha) { halo.color = Color::White().WithAlpha(alpha); };
    tween::Value(halo.Owner(), kHaloAtRest, 0.45f, setAlpha,
                 {.time = kRiseTime, .ease = Ease::OutBounce, .name = kName});
    tween::Value(halo.Owner(), 0.4f, kHaloAtRest, setAlpha,
                 {.time = 0.4f, .delay = kRiseTime, .ease = Ease::Linear, .name = kName});
}

void WriteLevelMultiplier(Text& text) {
    text.text = fmt::format("x{}", GameData::SingleInstance().CurrentLevel);
}

/// The top right corner shows a caption over a score or, without one, over the clock.
void WriteCorner(std::string caption, std::optional<int> score) {
    const CanvasManager& canvas = *SingletonManager::Instance().CanvasManager();
    canvas.txtHighScoreDefinition_TopMenu->Owner().SetActive(true);
    canvas.txtHighScoreDefinition_TopMenu->text = std::move(caption);
    // The clock and the score swap places, so exactly one of them is active. The test is whether a
    // score was given, not its value: a best score of 0 is still shown as a score.
    canvas.txtRemainingTime_TopMenu->Owner().SetActive(!score);
    canvas.txtHighScore_TopMenu->Owner().SetActive(score.has_value());
    if (score) canvas.txtHighScore_TopMenu->text = std::to_string(*score);
}

void CountGemsToBalance(Text& counter) {
    // The object's name differs between the game and the home screen, so both are tried. One of
    // them must exist, and it must answer the two messages sent below.
    Handle<Object> receiver = FindObject("ScriptObjectLevelCommon");
    if (!receiver) receiver = FindObject("ScriptObjectHome");
    CountTo(
        counter, CurrentProfile().Gems,
        [receiver](int gems) { receiver->SendMessage("tweenOnUpdateCallBackWriteBoostersGemsToGUI", gems); },
        {.time = 1, .name = "gemAnimator", .onComplete = [receiver] {
             receiver->SendMessage("tweenOnCompleteCallBackWriteBoostersGemsToGUI");
         }});
}

/// The images of the game's backdrop, each with the designs that it shows by level.
void ForEachBackdropLayer(const std::function<void(Image&, const std::vector<Picture>&)>& visit) {
    SingletonManager& scene = SingletonManager::Instance();
    const CanvasManager& canvas = *scene.CanvasManager();
    const Main& main = *scene.Main();
    // Winter has a design list for the main backdrop alone, so the other four images are not
    // visited. Showing a level and making the next one ahead both go through this function, which
    // keeps them to the same images.
    if (CurrentProfile().IsWinter()) {
        visit(*canvas.imgBgFon, scene.ThemeOrganizer()->WinterInGameBackgroundList);
    } else {
        visit(*canvas.imgBgFon, main.InGameBackgroundList);
        visit(*canvas.imgBgMountains, main.InGameBackgroundMountains);
        visit(*canvas.imgBgLeftPlant, main.InGameBackgroundLeftFlowers);
        visit(*canvas.imgBgMidPlant, main.InGameBackgroundMidFlowers);
        visit(*canvas.imgBgRightPlant, main.InGameBackgroundRightFlowers);
    }
}

}  // namespace

GUIManager& GUIManager::SingleInstance() {
    return Single<GUIManager>();
}

void GUIManager::writeCurrentScoreToGUI() {
    SendToHud("WriteCurrentScoreToGUI", GameData::SingleInstance().CurrentScore);
    PulseScoreHalo(*SingletonManager::Instance().CanvasManager()->pnlScoreHalo);
    LevelUpProgress();
}

void GUIManager::LevelUpProgress() {
    const GameData& data = GameData::SingleInstance();
    const LevelItem& level = data.CurrentLevelItem;
    // Progress counts from the score of the last level-up, not from zero. With a previous mark of
    // 1000, a target of 1500 and a score of 1200, the share is 200 / 500 = 0.4. Where mark and
    // target are equal, the test below avoids a division by zero and gives a full bar once points
    // are gained, else an empty one.
    const int gained = data.CurrentScore - level.PreviousLevelUpScore;
    const int needed = level.TargetLevelUpScore - level.PreviousLevelUpScore;
    // The last level repeats with a target that is already reached.
    const float share =
        needed > 0 ? static_cast<float>(gained) / static_cast<float>(needed) : (gained > 0 ? 1.0f : 0.0f);
    SingletonManager::Instance().Main()->sliderLevelUp->SetValue(share);
    // With the first points of a level, since some levels last but a move or two; not before, so that a
    // game left waiting at its start holds no art it may never show.
    if (needed > 0 && gained > 0 && !isNextLevelMadeAhead_) MakeNextLevelAhead();
}

void GUIManager::WriteLevelUpToGUI() {
    SendToHud("PopLevelUpString", GameData::SingleInstance().CurrentLevel);
    WriteCurrentLevelOnUI();
    WriteProcessCurrentLevelBgDesignonUI();
    // Comes after the backdrop change, which clears the flag. Points already gained in the new
    // level can then start the making of the following level's art at once.
    LevelUpProgress();
    SingletonManager::Instance().IphoneXFixer()->ShowLevelUpEffect_Fixed();
}

void GUIManager::WriteCurrentLevelOnUI() {
    const int level = GameData::SingleInstance().CurrentLevel;
    // The label is found by its name and used unchecked, so the scene must contain it.
    FindObject("txtCurrentLevel")->Get<Text>().text = fmt::format("{} {}", Localized("txt_Level"), level);

    Text& multiplier = *SingletonManager::Instance().Main()->txtLevelMultiplier;
    const Handle<Object> badge = multiplier.Owner().Parent();
    // At level 1, or when the text has no parent to shake, the figure is written at once.
    // Otherwise it changes when the shake ends, 0.7 + 0.5 = 1.2 seconds from now.
    if (!badge || level == 1) return WriteLevelMultiplier(multiplier);

    constexpr float kShakeDelay = 0.7f;
    constexpr float kShakeTime = 0.5f;
    tween::ShakeRotation(*badge, 45, {.time = kShakeTime, .delay = kShakeDelay, .ease = Ease::OutQuad});
    // The level is read when the delay is over, so two level-ups in quick succession both end on
    // the latest figure.
    multiplier.CallAfter(kShakeDelay + kShakeTime, [&multiplier] { WriteLevelMultiplier(multiplier); });
}

void GUIManager::WriteProcessCurrentLevelBgDesignonUI() {
    // The design is worked out once and used for all layers, so they match. Each layer's list must
    // reach that index, as at() throws when a list is too short.
    ForEachBackdropLayer(
        [design = BackdropOfLevel(GameData::SingleInstance().CurrentLevel)](
            Image& image, const std::vector<Picture>& designs) { image.picture = designs.at(design); });
    SingletonManager::Instance().IphoneXFixer()->LevelUpChange();
    // The art made ahead is now in use, so LevelUpProgress may ask for the next.
    isNextLevelMadeAhead_ = false;
}

void GUIManager::MakeNextLevelAhead() {
    // Takes the same path as the backdrop change but one level on: during level 4 it asks for
    // level 5's design. The images keep their present picture, as only MakeAhead is called on
    // them.
    ForEachBackdropLayer(
        [next = BackdropOfLevel(GameData::SingleInstance().CurrentLevel + 1)](
            Image& image, const std::vector<Picture>& designs) { image.MakeAhead(designs.at(next)); });
    SingletonManager::Instance().IphoneXFixer()->MakeLevelUpAhead();
    isNextLevelMadeAhead_ = true;
}

void GUIManager::WriteHighScoreToGamePlayGUI(int highScore) {
    WriteCorner(Localized("txt_BestScore"), highScore);
}

void GUIManager::WriteChallengedScoreToGamePlayGUI(int theirScore) {
    WriteCorner("BEAT", theirScore);
}

void GUIManager::WriteTimeRemaningToGUI(int /*time*/) {
    WriteCorner(Localized("txt_TimeLeft"), std::nullopt);
}

void GUIManager::WriteBoostersGemsToGUI() {
    // Gems also change in scenes without a counter, such as the settings.
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    if (!canvas) return;
    if (canvas->txtCurrentGems) CountGemsToBalance(*canvas->txtCurrentGems);

    GameData& data = GameData::SingleInstance();
    Log::Info("WriteBoostersGemsToGUI is GameOverActive? {}", data.GameOverActive);
    // The game-over page has a counter of its own, which gets the balance at once instead of
    // counting up to it.
    if (data.GameOverActive && canvas->CanvasGameOverLoadedUI) {
        Guarded("WriteBoostersGemsToGUI exception", [&] {
            canvas->CanvasGameOverLoadedUI->Get<PanelGameOver>().txtCurrentGems->text =
                std::to_string(CurrentProfile().Gems);
        });
    }
    if (canvas->btnBlowingPlus) {
        // The timer lives in GameData, is created at the first need and is then reused; each later
        // call just triggers it again.
        if (!data.checkInGameBoosterRefreshTime)
            data.checkInGameBoosterRefreshTime.emplace(kBoosterRefreshSeconds);
        data.checkInGameBoosterRefreshTime->Trigger();
    }
}

// The sprite is looked up in the current skin at each call, so the icon follows both the color and
// the skin in use.
void GUIManager::ChangeBoosterBackgroundDominantColor(int maxColorId) {
    SingletonManager::Instance().Main()->imgCleanColorIcon->picture =
        CurrentSkin().GetBoosterSpriteCleanColor(maxColorId);
}

}  // namespace tumbra
