#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/HeadlessHost.h"

namespace tumbra {

/// What `EngineTest` and `GameTest` share: a headless host on an empty data folder, and a watch on the log.
/// The test fails on any caught exception that it did not announce with `ExpectFailures`.
class HostTest : public ::testing::Test {
private:
    platform::TemporaryFolder dataFolder_;

public:
    HostTest(const HostTest&) = delete;
    HostTest& operator=(const HostTest&) = delete;
    ~HostTest() override;

protected:
    HostTest();

    /// Adds a resource such as "Scenes/Test.xml", or hides a shipped one, before its first use.
    void AddResource(std::string path, std::string text);
    /// A file of the source tree, by its path below tests/.
    static std::string ReadTestFile(std::string_view path);

    /// Announces this many more failures, before or after they happen.
    void ExpectFailures(int count) { expectedFailures_ += count; }

    /// What was logged at this level or a graver one.
    std::vector<std::string> LogLines(Log::Level least = Log::Level::Info) const;
    /// Whether any line contains the text.
    bool Logged(std::string_view text) const;
    void ClearLog();

    /// Holds `clock`, `device`, `audio`, `files`, `faults`, `resources` and `renderer`.
    HeadlessHost host{dataFolder_.Path()};

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    int failuresBefore_ = Log::FailureCount();
    int expectedFailures_ = 0;
    mutable std::mutex logLock_;
    std::vector<Line> log_;
};

}  // namespace tumbra
