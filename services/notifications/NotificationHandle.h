#pragma once

#include <chrono>
#include <string>

#include "engine/scene/Component.h"

namespace tumbra {

/// Replaces the device's pending reminders whenever its scene starts, so they count from the last visit and
/// quote the latest profile. The tutorial game leaves them alone.
class NotificationHandle : public Component {
public:
    using Delay = std::chrono::seconds;

    static void Describe(Describer& type);

    /// Schedules the whole set, without cancelling anything.
    void ScheduleNotifications();
    static void CancelAllNotifications();

    /// What is added to the reminders of a visit at night, so that they wake nobody.
    static Delay preventerDisturbingPlayer();

    /// Shortens a day to ten seconds, and leaves the piggy bank out.
    bool ForTest = false;

private:
    void OnStart() override;

    void ScheduleRankPercentNotifications(Delay hourShift);
    void ScheduleOrdinaryNotifications(Delay hourShift);
    void SchedulePiggyBank();
    static void scheduleNotification(int id, std::string body, Delay delay);

    Delay TimeStep() const;
};

}  // namespace tumbra
