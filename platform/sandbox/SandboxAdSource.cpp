/*
 * Plays the part of one advert network for the classes that wrap it, with switches deciding the
 * outcome. Loads wait in AfterLoading, and whatever touches the presenter goes through
 * WithPresenter to reach the main thread. The source keeps no record of what is loaded: callers
 * do, and tell Play.
 */
#include "platform/sandbox/SandboxAdSource.h"

#include <fmt/format.h>

#include "platform/sandbox/Presenter.h"
#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {

SandboxAdSource::SandboxAdSource(Sandbox& sandbox, Presenter& presenter, int number)
    : sandbox_(sandbox), presenter_(presenter), number_(number), name_(fmt::format("ads{}", number)) {}

bool SandboxAdSource::HasFill() const {
    return !sandbox_.IsOn("ads.nofill") && !sandbox_.IsOn(name_ + ".nofill");
}

std::string SandboxAdSource::LoadError() const {
    if (!sandbox_.Reaches(name_)) return "Network error";
    return HasFill() ? "" : "No fill";
}

void SandboxAdSource::Record(std::string_view event, EventParams fields) const {
    sandbox_.Record(name_, event, std::move(fields));
}

void SandboxAdSource::AfterLoading(std::function<void()> action) const {
    sandbox_.AnswerLater(name_, std::move(action));
}

void SandboxAdSource::WithPresenter(std::function<void(Presenter&)> action) const {
    // Even a call from the main thread waits for the next frame. The action holds `this`, so the
    // source must outlive what it has queued.
    sandbox_.Later(0, [this, action = std::move(action)] { action(presenter_); });
}

void SandboxAdSource::Play(AdFormat format, bool isLoaded, AdListener listener) const {
    WithPresenter([this, format, isLoaded, listener = std::move(listener)](Presenter& presenter) {
        if (!isLoaded) return listener(AdEvent::FailedToShow, "1: the advert is not loaded");
        // Read when the advert is due to appear, not when Play is called.
        if (sandbox_.IsOn(name_ + ".showfail")) return listener(AdEvent::FailedToShow, "2: playback failed");

        const bool isVideo = format == AdFormat::Rewarded;
        const std::string layout = isVideo ? "RewardedVideo" : "Interstitial";
        Record("Show" + layout, {});
        listener(AdEvent::Opening, "");
        presenter.Present({layout, {{"txtNetwork", std::to_string(number_)}}},
                          [isVideo, listener](std::string_view answer) {
                              // A video that counts down reports EarnedReward, then Closed; one
                              // closed early reports Closed alone, as does an interstitial.
                              const bool earned = isVideo && answer == Presenter::kElapsed;
                              if (earned) listener(AdEvent::EarnedReward, "1 reward");
                              listener(AdEvent::Closed, "");
                          });
    });
}

}  // namespace tumbra::platform
