/*
 * Plays a rewarded video from the first source that has one, and turns the endings of the
 * different networks into the same two reports. Play picks the source, then makes a Showing, which
 * marks the caller busy and silences the music. The reward and close callbacks share that Showing,
 * and whichever runs first brings the music back. The caller's rewardedVideoComplete_ carries the
 * state: false while busy, true after a reward, otherwise empty.
 */
#include "shop/ads/RewardedVideo.h"

#include <memory>
#include <utility>

#include "core/sound/SoundTrigger.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "platform/Ads.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/Kov_AdsManage.h"

namespace tumbra {
namespace {

using platform::AdEvent;
using platform::SecondAdNetwork;
using platform::ThirdAdNetwork;
using Action = RewardedVideo::Action;
using ButtonResult = QxAdjust::ButtonResult;

constexpr SecondAdNetwork::Unit kVideoUnit = SecondAdNetwork::Unit::RewardedVideo;
constexpr std::string_view kSecondPlacement = "rewardedVideo";

enum class Source { None, Pool, Second, Third };

Source ChooseSource() {
    // Asking the pool can shut its gate, so Play asks once and keeps the answer. The fallback
    // networks are tried only with a connection.
    if (Kov_AdsManage::isHadRewarded()) return Source::Pool;
    if (!App::IsOnline()) return Source::None;
    if (Service<SecondAdNetwork>().IsReady(kVideoUnit)) return Source::Second;
    return Service<ThirdAdNetwork>().IsReady(ThirdAdNetwork::kRewarded) ? Source::Third : Source::None;
}

void ShowOnSecondNetwork(Action reward, Action close) {
    SecondAdNetwork& network = Service<SecondAdNetwork>();
    network.SetListener(kVideoUnit, [&network, reward = std::move(reward), close = std::move(close)](
                                        AdEvent event, const std::string& text) {
        const bool earned = event == AdEvent::EarnedReward;
        if (!earned && event != AdEvent::Closed && event != AdEvent::FailedToShow) return;
        // Copied out before the listener is cleared, since that may destroy this lambda along with
        // reward and close. The first ending event decides; later ones find no listener.
        const Action ending = earned ? reward : close;
        Log::Info("The second network's video has ended. {}", text);
        network.SetListener(kVideoUnit, nullptr);
        ending();
    });
    network.Show(kVideoUnit, kSecondPlacement);
}

void ShowOnThirdNetwork(Action reward, Action close) {
    using enum ThirdAdNetwork::Result;
    Service<ThirdAdNetwork>().Show(
        ThirdAdNetwork::kRewarded,
        [reward = std::move(reward), close = std::move(close)](ThirdAdNetwork::Result result) {
            if (result == Skipped) Log::Info("The ad was skipped before reaching the end.");
            if (result == Failed) Log::Error("The ad failed to be shown.");
            result == Finished ? reward() : close();
        });
}

void Run(const Action& handler) {
    if (handler) handler();
}

}  // namespace

/// One video on its way. It outlives the caller if need be, so that the music always comes back.
class RewardedVideo::Showing {
public:
    Showing(RewardedVideo& caller, Request request) : caller_(caller), request_(std::move(request)) {
        caller.rewardedVideoComplete_ = false;
        SoundTrigger::Instance().TurnMusicOff();
    }

    void Reward() { End(rewarded_, request_.onReward, QxAdjust::VideoAdsAction::REWARDED); }
    void Close() { End(closed_, request_.onClose, QxAdjust::VideoAdsAction::CLOSE); }

private:
    void End(bool& reported, const Action& handler, QxAdjust::VideoAdsAction action) {
        if (reported) return;
        // Only the first report restores the music. The test has to come before reported is set,
        // because reported is one of these two flags.
        if (!rewarded_ && !closed_) SoundTrigger::Instance().SetMusicOn();
        reported = true;
        if (caller_) {
            // A watched pooled video reports Close, which gives empty, and then Reward, which
            // gives true. A development build reports Reward first, and rewarded_ keeps the Close
            // that follows from clearing the true.
            caller_->rewardedVideoComplete_ = rewarded_ ? std::optional(true) : std::nullopt;
            Run(handler);
        }
        // A caller without a placement counts its videos itself.
        if (request_.placement != QxAdjust::VideoAdsPlacement::None)
            QxAdjust::inst().LogVideoAds(request_.placement, action);
    }

    Handle<RewardedVideo> caller_;
    // A copy of its own, since the request in Play ends with that call, while a video can end much
    // later.
    Request request_;
    bool rewarded_ = false;
    bool closed_ = false;
};

std::string_view RewardedVideo::CompletionText() const {
    if (!rewardedVideoComplete_) return "unset";
    return *rewardedVideoComplete_ ? "true" : "false";
}

void RewardedVideo::Play(Request request) {
    if (IsBusy()) return;
    const auto report = [&request](ButtonResult result) {
        if (request.button) QxAdjust::inst().PressButton(*request.button, result);
    };

    const Source source = ChooseSource();
    if (source == Source::None) {
        rewardedVideoComplete_.reset();
        report(ButtonResult::UNAVAILABLE);
        return Run(request.onOffline && !App::IsOnline() ? request.onOffline : request.onNoVideo);
    }

    if (source != Source::Pool) {
        if (request.reportsPending) report(ButtonResult::PENDING);
        // Before the show, so that a network that ends its video at once also ends the waiting.
        Run(request.onWaiting);
    }
    // The request is copied, not moved, because report still reads its button below.
    const auto showing = std::make_shared<Showing>(*this, request);
    const Action reward = [showing] { showing->Reward(); };
    const Action close = [showing] { showing->Close(); };
    if (source == Source::Pool) {
        // A pooled video that fails counts as closed, so close is passed twice.
        Kov_AdsManage::ShowRewardedVideo(reward, close, close);
        return report(ButtonResult::SUCCESS);
    }
    source == Source::Second ? ShowOnSecondNetwork(reward, close) : ShowOnThirdNetwork(reward, close);
}

}  // namespace tumbra
