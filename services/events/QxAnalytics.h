#pragma once

#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "services/events/AnalyticsInterface.h"

namespace tumbra {

/// The game's front for a product-analytics service. No back end is attached, and it records nothing.
class QxAnalytics : public Component {
public:
    using Properties = platform::EventParams;

    /// The first one that was created, if any.
    static Handle<QxAnalytics> Qx();

    /// Does nothing without a back end.
    void init(const std::string& appId, const std::string& serverURL);

    void track(const std::string& eventName, const Properties& properties = {}, const Properties& more = {});
    void user_set(const Properties& properties, const Properties& more = {});
    void clearSuperProperties();

    /// Asks the attribution service for the install's id every ten seconds, until it has one.
    void attribution();
    /// An empty text leaves the known one alone.
    void attributionChangedDelegate(const std::string& installId, const std::string& network);

    /// Adds the time, the app's id, a new GUID and the player's test group.
    static void setDateTime(Properties& properties);

    /// Lets tests see what is handed over: the name ("user_set" for the profile) and both lists.
    Signal<const std::string&, const Properties&, const Properties&> OnHandedOver;

    std::unique_ptr<AnalyticsInterface> mAnalytics;
    std::string adid;
    std::string networkName;

private:
    void OnCreate() override;
    Routine AwaitAttributionId();
};

}  // namespace tumbra
