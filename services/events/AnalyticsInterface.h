#pragma once

#include <string>

#include "platform/EventParams.h"

namespace tumbra {

/// A back end of `QxAnalytics`. It overrides what it supports; the rest does nothing and answers nothing.
class AnalyticsInterface {
public:
    using Properties = platform::EventParams;

    virtual ~AnalyticsInterface() = default;

    virtual void init(const std::string& /*appId*/, const std::string& /*serverURL*/) {}
    virtual void track(const std::string& /*eventName*/, const Properties&, const Properties& /*more*/) {}
    virtual void timeEvent(const std::string& /*eventName*/) {}
    virtual void logout() {}
    virtual void identify(const std::string& /*identifyId*/) {}
    virtual void user_set(const Properties&, const Properties& /*more*/) {}
    virtual void user_setOnce(const Properties&) {}
    virtual void user_add(const Properties&) {}
    virtual void user_delete() {}
    virtual void setSuperProperties(const Properties&) {}
    virtual void unsetSuperProperty(const std::string& /*name*/) {}
    virtual void clearSuperProperties() {}
    virtual Properties getSuperProperties() const { return {}; }
    virtual std::string getDeviceID() const { return {}; }
    virtual std::string getDistinctID() const { return {}; }
};

/// Writes each event that has properties to the log.
class QxAndroidAnalytics final : public AnalyticsInterface {
public:
    void track(const std::string& eventName, const Properties& properties, const Properties& more) override;
};

/// Writes its start to the log.
class QxIOSAnalytics final : public AnalyticsInterface {
public:
    void init(const std::string& appId, const std::string& serverURL) override;
};

class QxAUtils {
public:
    /// Both lists as one object. The values of the second are written as plain text, without quotes.
    static std::string DictionaryToJson(const platform::EventParams& properties,
                                        const platform::EventParams& plainProperties = {});
};

}  // namespace tumbra
