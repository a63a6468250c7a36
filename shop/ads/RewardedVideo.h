#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Handle.h"
#include "services/events/TrackerNames.h"

namespace tumbra {

/// The one way to play a rewarded video: from the pool, or else from the second or the third network. It
/// silences the music and brings it back, and reports the press and the ending to the tracker.
///
/// A caller holds one as a member. No handler runs once that is gone, so handlers may capture `this`.
class RewardedVideo : public Tracked {
public:
    using Action = std::function<void()>;

    /// Every handler is optional and runs at most once, on the main thread.
    struct Request {
        std::optional<TrackerNames::ButtonName> button;  ///< Reported as SUCCESS, PENDING or UNAVAILABLE.
        TrackerNames::VideoAdsPlacement placement = TrackerNames::VideoAdsPlacement::None;
        bool reportsPending = true;

        Action onWaiting;  ///< Inside `Play`: a fallback network is about to show its video.
        Action onNoVideo;  ///< Inside `Play`: no network has one, and that is the end.
        Action onOffline;  ///< If set, takes the place of `onNoVideo` when there is no connection.
        /// The video was left early or failed. A pooled video that was watched reports this too, just before
        /// its reward; a development build, just after it.
        Action onClose;
        Action onReward;
    };

    /// Does nothing while busy.
    void Play(Request request);
    /// From `Play` until the video's first report.
    bool IsBusy() const { return rewardedVideoComplete_ == false; }
    /// For the log: "unset" with no video under way or after one that paid nothing, "false" while one is
    /// asked for, "true" once one has paid.
    std::string_view CompletionText() const;

private:
    class Showing;

    std::optional<bool> rewardedVideoComplete_;
};

}  // namespace tumbra
