/*
 * Holds the switches, a clock that moves by frames and a queue of answers sorted by due time,
 * behind one lock. Services queue work with Later or AnswerLater; it comes out when Advance is
 * called with the time of a frame, and the caller of Advance has to run it. The lock is recursive
 * because Set and Record call Save and Load while they hold it.
 */
#include "platform/sandbox/Sandbox.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace tumbra::platform {
namespace {

constexpr std::string_view kSwitchFile = "switches.ini";
constexpr double kUsualDelay = 0.2;

std::string PathOf(std::string_view name) {
    return fmt::format("sandbox/{}", name);
}

/// The whole lines of the second half.
std::string_view NewerHalf(std::string_view lines) {
    // Three lines of 4 bytes make 12: the search starts at 6, finds the break at 7 and keeps the
    // third line.
    return lines.substr(lines.find('\n', lines.size() / 2) + 1);
}

}  // namespace

Sandbox::Sandbox(Files& files, const Clock& clock, const Device& device)
    : files_(files), clock_(clock), device_(device) {
    switches_ = ParseKeyValues(Load(kSwitchFile));
}

void Sandbox::Set(const std::string& key, const std::string& value) {
    // Parses the pair back as a line of the file and refuses it unless the same pair returns. This
    // comes before the change, so a refused switch leaves the others untouched.
    if (key.empty() || ParseKeyValues(key + '=' + value) != KeyValues{{key, value}}) {
        throw std::invalid_argument("not a switch: " + key);
    }
    const std::scoped_lock lock(lock_);
    switches_[key] = value;
    std::string text;
    for (const auto& [name, setting] : switches_) {
        text += fmt::format("{} = {}\n", name, setting);
    }
    Save(kSwitchFile, text);
}

std::string Sandbox::Get(std::string_view key, std::string_view fallback) const {
    const std::scoped_lock lock(lock_);
    const auto entry = switches_.find(key);
    return entry == switches_.end() ? std::string(fallback) : entry->second;
}

bool Sandbox::IsOn(std::string_view key, bool fallback) const {
    // Other words leave the fallback standing: "yes" counts as on where the fallback is true and
    // as off where it is false.
    return fallback ? Get(key) != "false" : Get(key) == "true";
}

double Sandbox::GetNumber(std::string_view key, double fallback) const {
    const std::string text = Get(key);
    double number = fallback;
    // On text that is no number `from_chars` leaves its target alone, so a missing or garbled
    // switch yields the fallback.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool Sandbox::IsOnline() const {
    return device_.IsOnline() && IsOn("online", true);
}

bool Sandbox::Reaches(std::string_view service) const {
    return IsOnline() && !IsOn(fmt::format("{}.fail", service));
}

void Sandbox::Later(double seconds, Answer answer) {
    const std::scoped_lock lock(lock_);
    // Answers due at the same time keep the order in which they were queued.
    answers_.emplace(now_ + std::max(0.0, seconds), std::move(answer));
}

void Sandbox::AnswerLater(std::string_view service, Answer answer) {
    Later(GetNumber(fmt::format("{}.delay", service), kUsualDelay), std::move(answer));
}

// Hands the answers out instead of running them under the lock. What an answer queues while it
// runs waits for a later call, even with a delay of 0.
std::vector<Sandbox::Answer> Sandbox::Advance(double seconds) {
    const std::scoped_lock lock(lock_);
    now_ += seconds;
    std::vector<Answer> due;
    while (!answers_.empty() && answers_.begin()->first <= now_) {
        due.push_back(std::move(answers_.extract(answers_.begin()).mapped()));
    }
    return due;
}

void Sandbox::Record(std::string_view journal, std::string_view event, EventParams fields,
                     const EventParams& params) {
    fields.insert(fields.begin(), {{"time", ToText(clock_.Now())}, {"event", std::string(event)}});
    std::string line = ToJson(fields);
    // Goes in before the closing brace. The comma fits because the time and the event are there in
    // any case.
    if (!params.empty()) line.insert(line.size() - 1, ",\"params\":" + ToJson(params));

    const std::string name = fmt::format("{}.jsonl", journal);
    // Held from the append to the trimming, or a line that another thread adds between Load and
    // Save would be lost.
    const std::scoped_lock lock(lock_);
    try {
        if (files_.Append(PathOf(name), line + '\n') > kJournalLimit) Save(name, NewerHalf(Load(name)));
    } catch (const FileError&) {
        // The event is lost, as it could be on its way to a real service.
    }
}

std::string Sandbox::Load(std::string_view name) const {
    const std::scoped_lock lock(lock_);
    try {
        return files_.Read(PathOf(name)).value_or("");
    } catch (const FileError&) {
        return {};
    }
}

void Sandbox::Save(std::string_view name, std::string_view text) {
    const std::scoped_lock lock(lock_);
    try {
        files_.Write(PathOf(name), text);
    } catch (const FileError&) {
        // The service goes on with what it holds in memory.
    }
}

}  // namespace tumbra::platform
