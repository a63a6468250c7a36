/*
 * Binds named messages to the static calls of the mediation wrapper, so that the scenes' buttons
 * can work it by hand. The base class registers what both scenes share, and each derived Describe
 * calls it first and then adds its own banner and reward messages. Every update refreshes two
 * texts: the figures, which a scene may extend by overriding Figures, and the last status line,
 * which lives outside any scene.
 */
#include "shop/ads/dev/AdsTestScenes.h"

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Survivor.h"
#include "engine/text/Text.h"
#include "shop/ads/mediation/Kov_MediationWrapper.h"

namespace tumbra {
namespace {

using Wrapper = Kov_MediationWrapper;
using platform::kSmartBanner;
using platform::kStandardBanner;
using enum BannerPosition;

// The share of the gap to the newest frame time that is closed in each update: from 0.020 s, a
// frame of 0.030 s moves the average to 0.021 s.
constexpr float kSmoothing = 0.1f;

struct Output {
    std::string message;
};

// Passes no third action, so nothing is logged here when no video can be shown.
void ShowRewardAndLog() {
    Wrapper::ShowReward([] { Log::Info("====>> CALL BACK  MAINMENU  ONCLOSE "); },
                        [] { Log::Info("====>> CALL BACK  MAINMENU  ONREWARED "); });
}

}  // namespace

TUMBRA_COMPONENT(Kov_MainMenu);
TUMBRA_COMPONENT(Kov_GamePlay);
TUMBRA_COMPONENT(Kov_Logger);

void AdsTestScene::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("txtFigures", &AdsTestScene::txtFigures).Field("txtOutput", &AdsTestScene::txtOutput);
    type.Message("HideBanner", Wrapper::HideBanner);
    type.Message("DestroyBanner", Wrapper::DestroyBanner);
    // The unary plus turns the lambda into a plain function pointer, the same form as the wrapper
    // functions that are passed by name.
    type.Message(
        "RequestInterstitial", +[] { Wrapper::LoadInterstitial(true); });
    type.Message(
        "ShowInterstitial", +[] { Wrapper::ShowInterstitial({}); });
    type.Message("DestroyInterstitial", Wrapper::DestroyInterstitial);
    type.Message(
        "RequestRewarded", +[] { Wrapper::LoadReward(true); });
    type.Message(
        "ToScene", +[](const std::string& name) { Scene::Load(name); });
}

// Static, and stored apart from the component, so a caller needs no scene at hand. The text stays
// until the next call replaces it, even across a change of scene.
void AdsTestScene::OutputMessage(std::string message) {
    Single<Output>().message = std::move(message);
}

// The average is zero until the first update, hence the guard against dividing by it. An average
// of 0.02 s reads "50 fps".
std::string AdsTestScene::Figures() const {
    return fmt::format("{:.0f} fps", deltaTime_ > 0 ? 1 / deltaTime_ : 0);
}

void AdsTestScene::OnUpdate() {
    // The average climbs from zero, so the rate reads too high at first: one frame of 0.02 s gives
    // 0.002 s, shown as 500 fps.
    deltaTime_ += (Time::RealDelta() - deltaTime_) * kSmoothing;
    txtFigures->text = Figures();
    txtOutput->text = Single<Output>().message;
}

void Kov_MainMenu::Describe(Describer& type) {
    AdsTestScene::Describe(type);
    type.Message(
        "RequestBanner", +[] { Wrapper::LoadBanner(Bottom, false, kStandardBanner); });
    type.Message(
        "ShowBanner", +[] { Wrapper::ShowBanner(Bottom, kStandardBanner); });
    type.Message(
        "RequestSmartBanner", +[] { Wrapper::LoadBanner(Bottom, false, kSmartBanner); });
    type.Message(
        "ShowSmartBanner", +[] { Wrapper::ShowBanner(Bottom, kSmartBanner); });
    // The function as first argument selects the overload that takes an action, which runs once
    // the banner has loaded.
    type.Message(
        "LoadLoadingBanner", +[] { Wrapper::LoadLoadingBanner(Wrapper::LogLoadingBannerSize, false, {}); });
    type.Message(
        "ShowLoadingBanner", +[] { Wrapper::ShowLoadingBanner(Center, kStandardBanner); });
    type.Message("HideLoadingBanner", Wrapper::HideLoadingBanner);
    type.Message("DestroyLoadingBanner", Wrapper::DestroyLoadingBanner);
    type.Message("ShowRewarded", ShowRewardAndLog);
}

// The game knows one screen, which is its resolution and its display alike.
std::string Kov_MainMenu::Figures() const {
    const std::string size = fmt::format("{}-{}", Screen::Width(), Screen::Height());
    return fmt::format("DisplayR {0}\nDisplayS {0}\nScreenRs {0}\nScreen {0}\n{1}", size,
                       AdsTestScene::Figures());
}

void Kov_GamePlay::Describe(Describer& type) {
    AdsTestScene::Describe(type);
    type.Message(
        "RequestBanner", +[] { Wrapper::LoadBanner(Bottom, true, {}); });
    // Names no size, so this shows whatever banner is current, while the main menu's two buttons
    // each insist on theirs.
    type.Message(
        "ShowBanner", +[] { Wrapper::ShowBanner(Bottom, {}); });
    type.Message(
        "ShowRewarded", +[] { Wrapper::ShowReward({}, {}); });
}

void Kov_Logger::debug(std::string_view text) {
    // The text goes in as an argument and not as the format, so braces in it are printed as they
    // are.
    if (Survivor<Kov_Logger>::Get()) Log::Info("{}", text);
}

void Kov_Logger::OnCreate() {
    Survivor<Kov_Logger>::Claim(*this);
}

}  // namespace tumbra
