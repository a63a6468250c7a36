/*
 * Declares five thin adapters that write to one Sandbox and keep hardly any state of their own.
 * Three hold nothing but the reference, so the order of their calls makes no difference to them.
 * SandboxAttribution gathers parameters that go out with each later event, and SandboxAppEvents
 * remembers how its last initialization ended. Journals are told apart by the name passed with
 * each record.
 */
#pragma once

// The services that only listen. Each writes what it hears to a journal of its own.

#include "platform/Analytics.h"
#include "platform/AppEvents.h"
#include "platform/Attribution.h"

namespace tumbra::platform {

class Sandbox;

/// Journal "analytics".
class SandboxAnalytics final : public Analytics {
public:
    explicit SandboxAnalytics(Sandbox& sandbox) : sandbox_(sandbox) {}

    void CustomEvent(std::string_view name, const EventParams& params) override;
    void Transaction(const std::string& productId, double price, const std::string& currency,
                     const std::string& receipt) override;

private:
    // Not owned: the sandbox has to outlive the service.
    Sandbox& sandbox_;
};

/// Journal "metrics".
class SandboxMetrics final : public Metrics {
public:
    explicit SandboxMetrics(Sandbox& sandbox) : sandbox_(sandbox) {}

    void Start() override;
    void ResourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                       std::string_view itemId) override;
    void BusinessEvent(const Business& purchase) override;
    void ErrorEvent(Severity severity, std::string_view text) override;

private:
    Sandbox& sandbox_;
};

/// Journal and switches "milestones".
class SandboxMilestones final : public MilestoneAnalytics {
public:
    explicit SandboxMilestones(Sandbox& sandbox) : sandbox_(sandbox) {}

    void CheckDependencies(std::function<void(std::string_view)> answer) override;
    void LogEvent(std::string_view name, const EventParams& params) override;

private:
    // The delayed answer to CheckDependencies reads it through this, so the service must still
    // exist when that answer comes.
    Sandbox& sandbox_;
};

/// Journal and switches "attribution".
class SandboxAttribution final : public Attribution {
public:
    explicit SandboxAttribution(Sandbox& sandbox) : sandbox_(sandbox) {}

    void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) override;
    void AddCallbackParameter(const std::string& key, const std::string& value) override;
    std::string InstallId() const override;

private:
    Sandbox& sandbox_;
    // Grows with each AddCallbackParameter; nothing here removes an entry.
    EventParams callbackParameters_;
};

/// Journal and switches "appevents".
class SandboxAppEvents final : public AppEvents {
public:
    explicit SandboxAppEvents(Sandbox& sandbox) : sandbox_(sandbox) {}

    void Initialize(std::function<void()> onComplete) override;
    // False until the answer to Initialize has come, not merely until the call. SandboxSocialLogin
    // asks the library it is given before it shows a token or a sheet.
    bool IsInitialized() const override { return initialized_; }
    void LogAppEvent(std::string_view name, const EventParams& params) override;
    void LogPurchase(float amount, const std::string& currency, const EventParams& params) override;

private:
    Sandbox& sandbox_;
    bool initialized_ = false;
};

}  // namespace tumbra::platform
