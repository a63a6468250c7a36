#pragma once

#include <string>
#include <string_view>

#include "platform/Ads.h"
#include "platform/EventParams.h"

namespace tumbra::platform {

class Presenter;
class Sandbox;

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What the three stand-in networks share: the switches "<name>.nofill", ".fail", ".showfail" and ".delay",
/// the journal "<name>", and the house adverts. "ads.nofill" empties all three. Any thread may use it.
class SandboxAdSource {
public:
    SandboxAdSource(Sandbox& sandbox, Presenter& presenter, int number);

    bool HasFill() const;
    /// Why a load would fail now; empty when it would not.
    std::string LoadError() const;

    void Record(std::string_view event, EventParams fields) const;
    /// Runs the action on the main thread once a load would be over.
    void AfterLoading(std::function<void()> action) const;
    /// Runs the action on the main thread in the next frame.
    void WithPresenter(std::function<void(Presenter&)> action) const;
    const Presenter& GetPresenter() const { return presenter_; }

    /// Shows a full-screen advert and reports on the main thread: `FailedToShow`; or `Opening`, perhaps
    /// `EarnedReward`, and `Closed`.
    void Play(AdFormat format, bool isLoaded, AdListener listener) const;

private:
    Sandbox& sandbox_;
    Presenter& presenter_;
    int number_;
    std::string name_;
};

}  // namespace tumbra::platform
