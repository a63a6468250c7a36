#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace tumbra::platform {

/// A calendar that moves only when it is told to. It begins on a Monday at noon.
class FakeClock final : public Clock {
public:
    DateTime Now() const override { return now_; }
    DateTime UtcNow() const override { return Now() - utcOffset; }

    void Set(DateTime localTime) { now_ = localTime; }
    void Advance(TimeSpan span) { Set(Now() + span); }

    /// How far local time is ahead of UTC.
    TimeSpan utcOffset{0};

private:
    std::atomic<DateTime> now_ = ToDateTime({.year = 2025, .month = 3, .day = 10, .hour = 12});
};

class FakeDevice final : public Device {
public:
    std::string UniqueId() const override { return uniqueId; }
    std::string Model() const override { return "Headless"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Language() const override { return language; }
    bool IsOnline() const override { return online; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::string uniqueId = "5f0c2a9e7b3d4168a2c4e6f8091b3d57";
    std::string language = "English";
    std::atomic<bool> online = true;
    std::vector<std::string> openedUrls;
};

/// Makes no sound, but notes what would be heard. Clips go by their file's name without its extension.
class RecordingAudio final : public Audio {
public:
    void LoadEffect(const std::string& file) override { loaded.push_back(file); }
    void PlayEffect(const std::string& file, bool loop) override;
    void StopEffects() override { loops.clear(); }
    void SetEffectVolume(float volume) override { effectVolume = volume; }

    void PlayMusic(const std::string& file) override;
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    std::vector<std::string> loaded;   ///< The files that were decoded ahead.
    std::vector<std::string> effects;  ///< All that were started, in order.
    std::vector<std::string> loops;    ///< Those that are looping now.
    std::string music;
    float effectVolume = 1;
    float musicVolume = 1;
};

}  // namespace tumbra::platform
