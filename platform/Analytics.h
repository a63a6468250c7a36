#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/EventParams.h"

namespace tumbra::platform {

/// The general analytics service: named events and store transactions.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CustomEvent(std::string_view name, const EventParams& params = {}) = 0;
    virtual void Transaction(const std::string& productId, double price, const std::string& currency,
                             const std::string& receipt) = 0;
};

/// The game-analytics service, which follows the economy, the revenue and errors.
class Metrics {
public:
    enum class Flow { Source, Sink };
    enum class Severity { Debug, Error, Critical };

    struct Business {
        std::string currency;
        int cents = 0;
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::string purchaseData;
        std::string signature;
    };

    virtual ~Metrics() = default;

    virtual void Start() = 0;
    virtual void ResourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    virtual void BusinessEvent(const Business& purchase) = 0;
    virtual void ErrorEvent(Severity severity, std::string_view text) = 0;
};

/// The analytics service that receives the loyalty milestones.
class MilestoneAnalytics {
public:
    /// The one status with which the service can be used.
    static constexpr std::string_view kAvailable = "Available";

    virtual ~MilestoneAnalytics() = default;

    /// Answers later, on any thread.
    virtual void CheckDependencies(std::function<void(std::string_view status)> answer) = 0;
    virtual void LogEvent(std::string_view name, const EventParams& params = {}) = 0;
};

}  // namespace tumbra::platform
