/*
 * Writes the HUD's texts in answer to messages. Describe registers the handlers under string
 * names, so a method renamed without its string no longer answers its senders. The texts belong to
 * the canvas manager, the main play object and the GUI event listener, and are looked up on each
 * call. Animations hang on the text's object, which lets a repeated combo, level-up or score
 * message stop the earlier one. The score count takes a round trip: its steps are sent out as
 * messages that come back to this component.
 */
#include "hud/RichTextHelper.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/TextMotion.h"
#include "services/events/GameLog.h"
#include "ui/dialogs/UILoader.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

/// The highest multiplier with a cheer of its own, and the last to lengthen the text's stay.
constexpr int kTopCombo = 24;
// The comparison is strict: x8 is not logged, x9 is.
constexpr int kLoggedAboveCombo = 8;

CanvasManager& Panels() {
    return *SingletonManager::Instance().CanvasManager();
}

Main& PlayLoop() {
    return *SingletonManager::Instance().Main();
}

std::string ComboText(int multiplier) {
    // With a top of 24 the cheers belong to 2, 4, 8, 12, 16, 20 and 24. The test for more than 0
    // is needed because 0 % 4 is 0 as well.
    const bool hasCheer =
        multiplier == 2 || (multiplier > 0 && multiplier <= kTopCombo && multiplier % 4 == 0);
    if (!hasCheer) return fmt::format("x{}", multiplier);
    const std::string cheer = Localized(fmt::format("txt_Combo_{}", multiplier));
    if (multiplier == kTopCombo) return fmt::format("x{}\n<size=40>{}</size>", multiplier, cheer);
    return fmt::format("x{}\n{}", multiplier, cheer);
}

void ShowBoosterCount(Text& text, int count) {
    text.text = std::to_string(std::max(count, 0));
}

// Grows the title to full size in half a second while it drifts from y 186 to 250 over four
// seconds; the end of the drift hides it. The callback holds the title by reference, so the object
// has to live as long as the tween.
void PopLevelUpTitle(Object& title) {
    title.SetActive(true);
    title.SetLocalPosition({0, 186, -3});
    title.SetLocalScale({0.1f, 0.2f, 1});
    tween::ScaleTo(title, Vec3(1), {.time = 0.5f, .ease = Ease::OutElastic});
    tween::MoveYTo(title, 250,
                   {.time = 4, .ease = Ease::Linear, .space = Space::Local, .onComplete = [&title] {
                        title.SetActive(false);
                    }});
}

/// The fade runs on the title, since the subtitle is switched off until it begins.
void FadeInSubtitle(Text& subtitle, Object& title) {
    constexpr float kFirstAlpha = 0.5f;
    subtitle.Owner().SetActive(false);
    subtitle.color = Color::White().WithAlpha(kFirstAlpha);
    // Since this tween hangs on the title, the StopAll in PopLevelUpString also cancels a subtitle
    // fade that is still waiting out its delay.
    tween::Value(title, kFirstAlpha, 1, [&subtitle](float alpha) { subtitle.color.a = alpha; },
                 {.time = 1, .delay = 1, .ease = Ease::Linear, .onStart = [&subtitle] {
                      subtitle.Owner().SetActive(true);
                  }});
}

/// A dialog that was opened during the intro keeps the game waiting.
Routine StartGameAndFade(Handle<Text> go) {
    co_await Seconds(1);
    while (UILoader::Instance().HasDialogShowing()) {
        co_await NextFrame();
    }
    // Starting the fade does not wait for it, so play begins right away and the intro canvas is
    // switched off 0.3 seconds later.
    FadeText(*go, 1, 0, {.time = 0.3f, .ease = Ease::Linear, .onComplete = [] {
                             Panels().CanvasGameStartLite->SetActive(false);
                         }});
    Panels().OnLevelStartClicked_StartGamePlay();
}

}  // namespace

TUMBRA_COMPONENT(RichTextHelper);

void RichTextHelper::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("WriteCurrentScoreToGUI", &RichTextHelper::WriteCurrentScoreToGUI)
        .Message("tweenOnUpdateCallBackWriteCurrentScore",
                 &RichTextHelper::tweenOnUpdateCallBackWriteCurrentScore)
        .Message("tweenOnCompleteCallBackWriteCurrentScore",
                 &RichTextHelper::tweenOnCompleteCallBackWriteCurrentScore)
        .Message("UpdateTimeRemainingOnGUI", &RichTextHelper::UpdateTimeRemainingOnGUI)
        .Message("PopRisingPointMultiplier", &RichTextHelper::PopRisingPointMultiplier)
        .Message("PopLevelUpString", &RichTextHelper::PopLevelUpString)
        .Message("PopGemBonusAnimation", &RichTextHelper::PopGemBonusAnimation)
        .Message("SetBlowingBoosterCount", &RichTextHelper::SetBlowingBoosterCount)
        .Message("SetCleanColorBoosterCount", &RichTextHelper::SetCleanColorBoosterCount)
        .Message("SetSmashBlocksBoosterCount", &RichTextHelper::SetSmashBlocksBoosterCount)
        .Message("InitGameStartLiteFirst", &RichTextHelper::InitGameStartLiteFirst)
        .Message("InitGameStartLiteSecond", &RichTextHelper::InitGameStartLiteSecond)
        .Message("InitGameStartLiteThird", &RichTextHelper::InitGameStartLiteThird)
        .Message("SetGameOverText", &RichTextHelper::SetGameOverText);
}

void RichTextHelper::WriteCurrentScoreToGUI() {
    // The target is fixed now, but the count starts from the number on screen, so a new score
    // during a count carries on from where that one had got to.
    CountTo(*Panels().txtCurrentScore, GameData::SingleInstance().CurrentScore,
            [](int score) { SendToHud("tweenOnUpdateCallBackWriteCurrentScore", score); },
            {.time = 0.8f, .delay = 0.2f, .onComplete = [] {
                 SendToHud("tweenOnCompleteCallBackWriteCurrentScore");
             }});
}

void RichTextHelper::tweenOnUpdateCallBackWriteCurrentScore(int value) {
    Panels().txtCurrentScore->text = std::to_string(value);
}

void RichTextHelper::tweenOnCompleteCallBackWriteCurrentScore() {
    // Reads the score again instead of using the count's target, so that the text ends on the
    // current score even if it changed while the count ran.
    tweenOnUpdateCallBackWriteCurrentScore(GameData::SingleInstance().CurrentScore);
}

void RichTextHelper::UpdateTimeRemainingOnGUI(int seconds) {
    // 125 seconds read "2:05". The input should be zero or more, since % keeps a minus sign.
    Panels().txtRemainingTime_TopMenu->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void RichTextHelper::PopRisingPointMultiplier(int multiplier) {
    Text& text = *PlayLoop().RisingPointTextMultiplier;
    Object& object = text.Owner();
    // Ends the previous combo's fade, whose completion would otherwise hide the object in the
    // middle of the new text.
    tween::StopAll(object);
    object.SetActive(true);
    text.text = ComboText(multiplier);
    text.color.a = 1;
    tween::PunchScale(object, {0.3f, 0.3f, 0}, {.time = 0.6f});
    // The fade lasts 0.4 seconds per step plus one: 2.6 seconds for x4, and 10.6 for x24 and
    // above. InExpo changes little at first, so the text stays readable for most of that time.
    FadeText(text, 1, 0,
             {.time = 0.4f * static_cast<float>(std::min(multiplier, kTopCombo)) + 1,
              .delay = 0.5f,
              .ease = Ease::InExpo,
              .onComplete = [&object] { object.SetActive(false); }});

    const Vec2 aside{DecorRandom().Float(1.1f, 1.4f), -DecorRandom().Float(1.1f, 1.5f)};
    Instantiate(PlayLoop().Effect_FireworksGreen, {.position = Vec3(Vec2(object.Position()) + aside, -4)});
    if (multiplier > kLoggedAboveCombo) GameLog::SingleInstance().LogComboMoves(multiplier);
}

void RichTextHelper::PopLevelUpString(int level) {
    const GUIEventListener& listener = *GUIEventListener::Instance();
    Text& title = *listener.TxtLevelUp;
    Text& subtitle = *listener.TxtLevelUpSubTextTitle;
    title.text = fmt::format("{} {}!", Localized("txt_Level"), level);
    subtitle.text = fmt::format("x{} <size=36>{}</size>", level, Localized("txt_LevelUpPoints"));
    // An earlier level-up may still be moving the title, and its end would hide the new one too
    // soon. The stop must come before PopLevelUpTitle, or it would cancel the new tweens.
    tween::StopAll(title.Owner());
    PopLevelUpTitle(title.Owner());
    FadeInSubtitle(subtitle, title.Owner());
}

void RichTextHelper::PopGemBonusAnimation(int gems) {
    constexpr float kLifetime = 2;
    const float y = 8 + static_cast<float>(DecorRandom().Int(-3, 1));
    Object& object = Instantiate(PlayLoop().RisingPointGemEarned, {.position = Vec3(3.5f, y, -5)});
    Text& text = object.Get<Text>();
    text.text = fmt::format("Earned {} gem{}", gems, gems > 1 ? "s" : "");
    FadeText(text, 1, 0, {.time = kLifetime, .ease = Ease::OutQuad});
    // Fade and rise share one lifetime, so the text has become transparent when the end of the
    // move destroys the object.
    tween::MoveYTo(object, y + 1, {.time = kLifetime, .ease = Ease::Linear, .destroyOnComplete = true});
}

void RichTextHelper::SetBlowingBoosterCount(int count) {
    ShowBoosterCount(*PlayLoop().txtBlowingBoosterCount, count);
}

void RichTextHelper::SetCleanColorBoosterCount(int count) {
    ShowBoosterCount(*PlayLoop().txtCleanColorsBoosterCount, count);
}

void RichTextHelper::SetSmashBlocksBoosterCount(int count) {
    ShowBoosterCount(*PlayLoop().txtSmashBlocksBoosterCount, count);
}

void RichTextHelper::InitGameStartLiteFirst(const std::string& line) {
    Panels().txtGameStartFirst->text = line;
}

void RichTextHelper::InitGameStartLiteSecond(const std::string& line) {
    Panels().txtGameStartSecond->text = line;
}

void RichTextHelper::InitGameStartLiteThird() {
    Text& go = *Panels().txtGameStartThird;
    // A previous intro faded this text to alpha 0, so its colour has to be restored before it can
    // be seen again.
    go.color = Color::White();
    go.text = Localized("txt_GameStartGo");
    tween::ScaleTo(go.Owner(), {1.2f, 1.2f, 1}, {.time = 0.5f, .ease = Ease::OutElastic});
    // The routine waits at least one second, so the half-second scaling is over before the fade
    // begins.
    StartRoutine(StartGameAndFade(go));
}

void RichTextHelper::SetGameOverText(const std::string& title) {
    Panels().txtGameOverAnnouncement->text = title;
}

}  // namespace tumbra
