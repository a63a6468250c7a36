#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>

#include "platform/Ads.h"
#include "platform/sandbox/SandboxAdSource.h"

namespace tumbra::platform {

class EventThread;

/// Journal and switches "ads1".
class SandboxFirstAds final : public FirstAdNetwork {
public:
    SandboxFirstAds(Sandbox& sandbox, Presenter& presenter);
    SandboxFirstAds(const SandboxFirstAds&) = delete;
    SandboxFirstAds& operator=(const SandboxFirstAds&) = delete;
    ~SandboxFirstAds() override;

    /// While on, events are reported from a thread of their own, as a real network does it; otherwise from
    /// the main thread, in frames that repeat. Switching off waits for the event in progress.
    void UseOwnThread(bool on);

    void SetPauseAppUnderAds(bool pause) override;
    void Initialize(const std::string& appId) override;
    void SetAdapterConsent(bool given) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size) override;
    std::shared_ptr<NetworkAd> CreateInterstitial(const std::string& unit) override;
    std::shared_ptr<NetworkAd> CreateRewarded(const std::string& unit) override;

private:
    class Ad;

    SandboxAdSource source_;
    std::atomic<int> adCount_ = 0;
    std::unique_ptr<EventThread> thread_;
};

/// Journal and switches "ads2".
class SandboxSecondAds final : public SecondAdNetwork {
public:
    SandboxSecondAds(Sandbox& sandbox, Presenter& presenter) : source_(sandbox, presenter, 2) {}

    void Initialize(const std::string& appKey, Unit unit) override;
    void SetListener(Unit unit, AdListener listener) override { listeners_[unit] = std::move(listener); }
    void LoadInterstitial() override { Load(Unit::Interstitial); }
    bool IsReady(Unit unit) const override;
    void Show(Unit unit, std::string_view placement) override;

    bool HasListener(Unit unit) { return static_cast<bool>(listeners_[unit]); }

private:
    void Load(Unit unit);

    SandboxAdSource source_;
    std::set<Unit> loaded_;
    std::map<Unit, AdListener> listeners_;
};

/// Journal and switches "ads3".
class SandboxThirdAds final : public ThirdAdNetwork {
public:
    SandboxThirdAds(Sandbox& sandbox, Presenter& presenter) : source_(sandbox, presenter, 3) {}

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(Result)> onResult) override;

private:
    SandboxAdSource source_;
    bool loaded_ = false;
};

}  // namespace tumbra::platform
