#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Configuration.h"
#include "platform/EventParams.h"

namespace tumbra::platform {

class Clock;
class Device;
class Files;

/// What all stand-in services share: switches, late answers and journals, kept in "sandbox/" under the data
/// folder. Any thread may use it. Trouble with those files never reaches the game.
class Sandbox {
public:
    using Answer = std::function<void()>;

    /// A journal that outgrows this many bytes loses its older half.
    static constexpr std::size_t kJournalLimit = std::size_t{256} * 1024;

    Sandbox(Files& files, const Clock& clock, const Device& device);

    /// Switches outlast the run. Throws `std::invalid_argument` for a key or value that the file cannot hold.
    void Set(const std::string& key, const std::string& value);
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    /// A switch that is "true" or "false".
    bool IsOn(std::string_view key, bool fallback = false) const;
    double GetNumber(std::string_view key, double fallback) const;

    /// False while the device is offline or the switch "online" is off.
    bool IsOnline() const;
    /// Whether a request gets through: online, and the switch "<service>.fail" is not on.
    bool Reaches(std::string_view service) const;

    /// Runs the answer on the main thread in a later frame, after that many real seconds of frames.
    void Later(double seconds, Answer answer);
    /// As `Later`, after a moment, or after the seconds of the switch "<service>.delay".
    void AnswerLater(std::string_view service, Answer answer);
    /// Moves the clock by a frame and hands out what has fallen due, oldest first.
    std::vector<Answer> Advance(double seconds);

    /// Adds a line to "sandbox/<journal>.jsonl": the time, the event, the fields, and "params" if there are
    /// any.
    void Record(std::string_view journal, std::string_view event, EventParams fields = {},
                const EventParams& params = {});

    /// A service's own memory, the file "sandbox/<name>"; empty when there is none.
    std::string Load(std::string_view name) const;
    void Save(std::string_view name, std::string_view text);

private:
    Files& files_;
    const Clock& clock_;
    const Device& device_;

    mutable std::recursive_mutex lock_;
    KeyValues switches_;
    double now_ = 0;
    std::multimap<double, Answer> answers_;
};

}  // namespace tumbra::platform
