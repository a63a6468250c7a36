#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"
#include "platform/EventParams.h"
#include "services/events/TrackerNames.h"

namespace tumbra {

enum class BoosterName;
enum class GemEarnedSources;
enum class GemSinkSources;
struct RevivalObject;

/// Turns the game's moments into structured events for `QxAnalytics`, and keeps the counters that they
/// report. An event that cannot be built is logged and dropped; the caller and the counters never notice.
class QxAdjust : public Component, public TrackerNames {
public:
    /// The live tracker, made from its template on first use.
    static QxAdjust& inst();

    // A game.
    void SetPlayButtonLocation(PlayButtonLocation source);
    void LogGameStart(bool isChallenge);
    void LogGameEnd(GameEndReason reason, int currentScore);
    void LogAchievedLevelEvent(LevelType type, int level);
    void LogCompletedTutorialEvent(TutorialType type, int success);
    void UseBooster(BoosterName booster);
    void GetBooster(BoosterName booster, int amount);
    void LogRevival(bool revived, const RevivalObject& price);
    void LogDangerShow(const std::string& type);
    void LogDangerClick(const std::string& type);
    /// Counts the brick's cells for the end of use.
    void RemoveBrick(int brickId);

    // The player and their gems.
    void UpdateUserData();
    void LogGemsAdd(GemEarnedSources action, int count);
    void LogGemsSub(GemSinkSources action, int count);
    void LogGemsSub(GemSinkSources action, int booster, int count);

    // The shop.
    void LogIAP(const std::string& product, const std::string& currency, double cost);
    void LogGemShopShow(const std::string& source);
    void LogGemShopClick(const std::string& productId);
    void LogOnSaleShow(const std::string& source);
    void LogOnSaleClick();

    // Adverts. An empty network or reason is left out.
    void LogVideoAds(VideoAdsPlacement placement, VideoAdsAction action, const std::string& network = {},
                     const std::string& reason = {});
    void LogInterstitialAds(InterstitialAdsPlacement placement, InterstitialAdsAction action,
                            const std::string& network = {}, const std::string& reason = {});
    void PressButton(ButtonName button, ButtonResult result);
    void LogAdNetworkData(const std::string& adUnit, const platform::EventParams& values);

    // Presents and the piggy bank.
    void LogVideoBlock(VideoBlockAction action);
    /// At most once in two minutes.
    void LogVideoBlockChance(int cond1, int cond2, int cond3, int cond4);
    /// The caller has already added `count` to the piggy bank.
    void LogPiggyBankAdd(int count, PiggyBankSource source);
    void LogPiggyBankCharged();
    void LogPiggyBankBuy(int count, PiggyBankUI ui, bool finished);
    void LogPiggyBankTimeout(int count);
    void LogPiggyBankClick(bool opened);

    // Screens.
    void SetScene(SceneName scene);
    void LogSkinButtonClicked(SkinSelectionButton source);
    void LogSkinSelected(int skinIndex);
    void LogMaskButtonClicked(MaskSelectionButton source);
    void LogMaskSelected(bool buy, int maskIndex);
    void LogThemeSelected(ThemeSelectionButton source, const std::string& theme);
    void LogSetting(const std::string& source);
    void LogButtonClick(ButtonClick button, const std::string& source);

    // Diagnostics.
    void ReportDebug(const std::string& type, const std::string& from);
    void LogApiCall(ApiType type, bool isSuccess, const std::string& error, float duration);

    /// The theme as events spell it.
    static std::string themeName(std::string_view theme);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { EndUse(); }

    void BeginUse();
    void EndUse();

    int timePlayed_ = 0;  ///< Whole real seconds that the current game has run.
    int lastCheckpoint_ = 0;
    int brickCount_ = 0;
    double appStartTime_ = 0;
    DateTime lastLogTime_;
    std::string playLoc_;
    SceneName currentScene_ = SceneName::HOME;
    SkinSelectionButton skinSelectionSource_ = SkinSelectionButton::HOME;
    MaskSelectionButton maskSelectionSource_ = MaskSelectionButton::HOME;
    std::string gemShopSource_;
    std::string onSaleSource_;
};

}  // namespace tumbra
