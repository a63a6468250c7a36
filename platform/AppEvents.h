#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/EventParams.h"

namespace tumbra::platform {

/// The start-up of the social network's library, and the events that the app reports through it.
class AppEvents {
public:
    // The standard events and their parameters.
    static constexpr const char* kActivatedApp = "activated_app";
    static constexpr const char* kCompletedTutorial = "completed_tutorial";
    static constexpr const char* kAchievedLevel = "achieved_level";
    static constexpr const char* kContentId = "content_id";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kSuccess = "success";

    virtual ~AppEvents() = default;

    /// Calls back in a later frame, whether or not it worked.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LogAppEvent(std::string_view name, const EventParams& params = {}) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const EventParams& params) = 0;
};

}  // namespace tumbra::platform
