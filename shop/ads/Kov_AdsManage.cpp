/*
 * Decides when an advert may be shown and by which network. The public methods are static and
 * share one AdsState, whose two TimeGates move on in OnLateUpdate and are passed by the
 * interstitial and rewarded calls. OnStart loads the stored periods and switches, asks for remote
 * ones, then gets the pool and the two fallback networks ready. Remote values are written to
 * StoredSettings and read back through GetSetupConfig, so both end in the same fields. In a test
 * build SkippedInTest replaces the pool's ready, show and hide calls with a log line.
 */
#include "shop/ads/Kov_AdsManage.h"

#include "core/state/Constants.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Survivor.h"
#include "platform/Ads.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/RemoteSettings.h"
#include "services/events/Milestones.h"
#include "shop/ads/RemoveAdsForNDaysUtility.h"
#include "shop/ads/mediation/Kov_MediationWrapper.h"

namespace tumbra {
namespace {

using platform::AdEvent;
using platform::SecondAdNetwork;
using platform::ThirdAdNetwork;
using Unit = SecondAdNetwork::Unit;

constexpr std::string_view kInterstitialPeriodKey = "TIME_SHOW_INTERS";
constexpr std::string_view kRewardedPeriodKey = "TIME_LOAD_ADS";
constexpr std::string_view kBannerKey = "ENABLE_BANNER";
constexpr std::string_view kRateKey = "ENABLE_RATE";
constexpr std::string_view kTypeAdsKey = "TypeAds";
constexpr std::string_view kRemoveAdsKey = "RemoveAds";
constexpr std::string_view kRatedKey = "RATED";

constexpr int kInterstitialPeriod = 60;
constexpr int kRewardedPeriod = 300;
constexpr float kQuietStart = 15;
constexpr int kLaunchSkin = 1;

/// Opens when its timer runs out, and winds the timer up at that moment: a new period counts from the next
/// opening.
struct TimeGate {
    // The countdown runs only while the gate is shut, so the wait starts when Pass shuts it: with
    // a period of 60, a gate passed at second 100 opens again at about 160. timeLeft starts at 0,
    // so a gate that nobody has set opens at the first call.
    void Advance(float seconds) {
        if (!isOpen && (timeLeft -= seconds) <= 0) Open();
    }
    void Open() {
        // The gate reads its period only here, so a new value leaves a countdown under way as it
        // is.
        timeLeft = static_cast<float>(period);
        isOpen = true;
    }
    /// Shuts the gate, and returns whether it was open.
    bool Pass() { return std::exchange(isOpen, false); }

    int period;
    float timeLeft = 0;
    bool isOpen = false;
};

struct AdsState {
    TimeGate interstitialGate{kInterstitialPeriod};
    TimeGate rewardedGate{kRewardedPeriod};
    bool REMOTE_ENABLE_BANNER = false;
    /// Kept for the next launch; the rate buttons do not ask it.
    bool REMOTE_ENABLE_RATE = false;
    /// Read at the launch; nothing depends on it yet.
    int TypeAds = 0;
    int _heightBanner = 0;
    /// No banner reports its width to the facade, so this stays 0.
    int _widthBanner = 0;
    bool TEST = false;
};

AdsState& State() {
    return Single<AdsState>();
}

const std::string& Configured(std::string_view key) {
    return Service<platform::Configuration>().Get(key);
}

/// Logs the step, and returns whether it is left out.
bool SkippedInTest(std::string_view step, std::string_view detail = "") {
    if (State().TEST) Log::Info("ADS: [{}] TEST not use", step);
    if (!State().TEST) Log::Info("ADS: [{}]{}", step, detail);
    return State().TEST;
}

// Not a plain question: a true answer has already shut the gate, so a caller asks once per
// attempt.
bool PassInterstitialGate() {
    TimeGate& gate = State().interstitialGate;
    if (gate.Pass()) return true;
    Log::Info("not enough time {}", gate.timeLeft);
    return false;
}

bool CheckLoadVideoByZelm() {
    TimeGate& gate = State().rewardedGate;
    if (!gate.Pass()) {
        Log::Info("not enough time load ads isHadRewarded {}", gate.timeLeft);
        return false;
    }
    // Pass has shut the gate by now. A ready video opens it again, so that the next question gets
    // through too; an empty pool leaves it shut with a full period in timeLeft, 300 seconds by
    // default.
    if (Kov_MediationWrapper::isRewardReady()) gate.Open();
    return gate.isOpen;
}

/// The winter theme always plays with its own skin, so there only the skin to return to is set.
void SelectLaunchSkin() {
    UserPref& profile = CurrentProfile();
    profile.selectedSkinIndex_PreviousSelection = kLaunchSkin;
    if (profile.CurrentActiveTheme != Constants::kWinterTheme) profile.selectedSkinIndex = kLaunchSkin;
}

void OnSecondNetworkInterstitial(AdEvent event, const std::string& error) {
    if (event == AdEvent::Opening) Log::Info("InterstitialAdShowSucceededEvent");
    if (event == AdEvent::FailedToShow) Log::Info("InterstitialAdShowFailedEvent {}", error);
    if (event == AdEvent::Closed) Log::Info("InterstitialAdClosedEvent");
    SecondAdNetwork& network = Service<SecondAdNetwork>();
    // Reached after every event, shown or failed, so that a used interstitial is replaced. IsReady
    // keeps a loaded one from being loaded again.
    if (!network.IsReady(Unit::Interstitial)) network.LoadInterstitial();
}

void StartFallbackNetworks() {
    Service<ThirdAdNetwork>().Initialize(Configured("ads3.game"), false);
    SecondAdNetwork& second = Service<SecondAdNetwork>();
    second.Initialize(Configured("ads2.app"), Unit::RewardedVideo);
    second.Initialize(Configured("ads2.app"), Unit::Interstitial);
    // The network's start-up asks this once; the answer is not needed yet.
    static_cast<void>(second.IsReady(Unit::RewardedVideo));
    // The first load has to be asked for here, since the listener loads only in answer to an
    // event.
    second.LoadInterstitial();
    second.SetListener(Unit::Interstitial, OnSecondNetworkInterstitial);
}

}  // namespace

TUMBRA_COMPONENT(Kov_AdsManage);

Handle<Kov_AdsManage> Kov_AdsManage::Instance() {
    return Survivor<Kov_AdsManage>::Get();
}

bool Kov_AdsManage::IsTest() {
    return State().TEST;
}

void Kov_AdsManage::OfferInterstitial() {
    if (CurrentProfile().RemoveAdsPurchased ||
        RemoveAdsForNDaysUtility::SingleInstance().IsRemoveAdsActive()) {
        return;
    }
    // In a test build isHadInterstitial is true, so the fallback networks are not reached from
    // here.
    isHadInterstitial() ? ShowInterstitial() : ShowInterstitialFallback();
}

bool Kov_AdsManage::isHaveAds() {
    // The presence of the key decides, not its value. Until SetHaveAds(false) has stored it,
    // adverts are on.
    return !StoredSettings::HasKey(kRemoveAdsKey);
}

void Kov_AdsManage::SetHaveAds(bool haveAds) {
    if (haveAds) return;
    StoredSettings::SetInt(kRemoveAdsKey, 1);
    HideBanner();
}

bool Kov_AdsManage::isHadInterstitial() {
    return SkippedInTest("Inter ready") || Kov_MediationWrapper::isInterReady();
}

void Kov_AdsManage::ShowInterstitial() {
    if (!PassInterstitialGate()) return;
    Log::Info("ADS: Call interstitial!");
    if (isHaveAds() && !SkippedInTest("Inter Show", "  ")) Kov_MediationWrapper::ShowInterstitial({});
}

void Kov_AdsManage::ShowInterstitialFallback() {
    if (!PassInterstitialGate()) return;
    SecondAdNetwork& second = Service<SecondAdNetwork>();
    ThirdAdNetwork& third = Service<ThirdAdNetwork>();
    if (second.IsReady(Unit::Interstitial)) {
        second.Show(Unit::Interstitial, Configured("ads2.interstitial"));
    } else if (third.IsReady(ThirdAdNetwork::kInterstitial)) {
        third.Show(ThirdAdNetwork::kInterstitial, {});
    }
}

bool Kov_AdsManage::isHadRewarded() {
    return IsTest() ? SkippedInTest("Reward ready") : CheckLoadVideoByZelm();
}

void Kov_AdsManage::ShowRewardedVideo(const Action& reward, const Action& close, const Action& failed) {
    // Mind the order: the wrapper takes close, reward, failed, while this method takes reward,
    // close, failed. All three have the same type, so the compiler would accept a swap.
    if (!SkippedInTest("Reward Show", "  ")) return Kov_MediationWrapper::ShowReward(close, reward, failed);
    if (reward) reward();
    if (close) close();
}

void Kov_AdsManage::ShowBanner(int position) {
    if (!isHaveAds() || !State().REMOTE_ENABLE_BANNER) return;
    if (SkippedInTest("Banner Show", position != 0 ? "  top" : "  bottom")) return;
    Kov_MediationWrapper::ShowBanner(position != 0 ? BannerPosition::Top : BannerPosition::Bottom,
                                     platform::kStandardBanner);
}

void Kov_AdsManage::ShowBannerWithMaxWidth(int position, float maxWidth) {
    // _widthBanner is 0, so a positive maxWidth goes on to ShowBanner, and 0 or less does not.
    if (maxWidth > static_cast<float>(State()._widthBanner)) ShowBanner(position);
}

void Kov_AdsManage::HideBanner() {
    State()._heightBanner = 0;
    if (!SkippedInTest("Banner Hide", " ")) Kov_MediationWrapper::HideBanner();
}

int Kov_AdsManage::RatioResolution() {
    // Keeps the whole part only: 1920 by 1080 gives 1, and a portrait screen gives 0.
    return static_cast<int>(Screen::Width() / Screen::Height());
}

void Kov_AdsManage::RateMe() {
    // Notes the press, not a rating: isRatedMe is true from here on, whatever the player does in
    // the store.
    StoredSettings::SetInt(kRatedKey, 1);
    Service<platform::Device>().OpenUrl("market://details?id=" + Configured("app.id"));
    Kov_LogEventController::LogEvent("Rate_Me", "");
}

bool Kov_AdsManage::isRatedMe() {
    return StoredSettings::GetInt(kRatedKey) == 1;
}

void Kov_AdsManage::OnCreate() {
    if (Survivor<Kov_AdsManage>::Claim(*this)) State().TEST = App::IsDevelopmentBuild();
}

void Kov_AdsManage::OnStart() {
    // The stored values come first: RemoteSettings_Completed falls back on these periods, and the
    // game runs on them until the remote ones arrive.
    GetSetupConfig();
    Service<platform::RemoteSettings>().Fetch(RemoteSettings_Completed);
    // Without this the gate would open at the first late update; now no interstitial passes for
    // the first 15 seconds.
    State().interstitialGate.timeLeft = kQuietStart;
    SelectLaunchSkin();
    Kov_MediationWrapper::LoadBanner(BannerPosition::Top, true, std::nullopt);
    Kov_MediationWrapper::LoadInterstitial(true);
    Kov_MediationWrapper::LoadReward(true);
    StartFallbackNetworks();
}

void Kov_AdsManage::OnLateUpdate() {
    State().interstitialGate.Advance(Time::Delta());
    State().rewardedGate.Advance(Time::Delta());
}

void Kov_AdsManage::GetSetupConfig() {
    AdsState& state = State();
    // Missing keys give 60 and 300 seconds, and both switches on.
    state.interstitialGate.period = StoredSettings::GetInt(kInterstitialPeriodKey, kInterstitialPeriod);
    state.rewardedGate.period = StoredSettings::GetInt(kRewardedPeriodKey, kRewardedPeriod);
    state.REMOTE_ENABLE_BANNER = StoredSettings::GetInt(kBannerKey, 1) != 0;
    state.REMOTE_ENABLE_RATE = StoredSettings::GetInt(kRateKey, 1) != 0;
    state.TypeAds = StoredSettings::GetInt(kTypeAdsKey, 0);
}

void Kov_AdsManage::RemoteSettings_Completed() {
    const platform::RemoteSettings& remote = Service<platform::RemoteSettings>();
    const AdsState& state = State();
    // A period without a remote value keeps its present one, while a switch without one is stored
    // as on. A remote TIME_SHOW_INTERS of 90 is stored as 90 and then read back into the gate's
    // period below.
    StoredSettings::SetInt(kInterstitialPeriodKey,
                           remote.GetInt(kInterstitialPeriodKey, state.interstitialGate.period));
    StoredSettings::SetInt(kRewardedPeriodKey, remote.GetInt(kRewardedPeriodKey, state.rewardedGate.period));
    StoredSettings::SetInt(kBannerKey, remote.GetBool(kBannerKey, true) ? 1 : 0);
    StoredSettings::SetInt(kRateKey, remote.GetBool(kRateKey, true) ? 1 : 0);
    GetSetupConfig();
}

}  // namespace tumbra
