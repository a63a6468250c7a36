/*
 * Collects the log lines of a test through a listener and judges the run when the fixture is
 * destroyed. The constructor installs the listener, `LogLines` and `Logged` read what it gathered,
 * and the destructor removes it before comparing the failure count with the announced one. One
 * mutex guards the lines.
 */
#include "tests/support/HostTest.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/desktop/Paths.h"

namespace tumbra {

HostTest::HostTest() {
    Log::SetListener([this](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(logLock_);
        log_.push_back({level, std::string(text)});
    });
}

HostTest::~HostTest() {
    // The listener holds `this`, so it must go before the members do. Derived fixtures are already
    // destroyed by now, so failures in their teardown count too.
    Log::SetListener({});
    EXPECT_EQ(Log::FailureCount() - failuresBefore_, expectedFailures_)
        << "exceptions were caught and logged";
    if (!HasFailure()) return;

    constexpr std::size_t kMostShown = 20;
    std::vector<std::string> errors = LogLines(Log::Level::Error);
    errors.resize(std::min(errors.size(), kMostShown));
    for (const std::string& error : errors) {
        fmt::print("[   LOG    ] {}\n", error);
    }
}

void HostTest::AddResource(std::string path, std::string text) {
    host.resources.Add(std::move(path), std::move(text));
}

std::string HostTest::ReadTestFile(std::string_view path) {
    const std::optional<std::string> bytes =
        platform::ReadWholeFile(std::filesystem::path(TUMBRA_TESTS_FOLDER) / path);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read tests/{}", path));
    return *bytes;
}

std::vector<std::string> HostTest::LogLines(Log::Level least) const {
    const std::scoped_lock lock(logLock_);
    std::vector<std::string> lines;
    for (const Line& line : log_) {
        if (line.level >= least) lines.push_back(line.text);
    }
    return lines;
}

bool HostTest::Logged(std::string_view text) const {
    return std::ranges::any_of(LogLines(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Drops the lines only; failures already counted still need `ExpectFailures`.
void HostTest::ClearLog() {
    const std::scoped_lock lock(logLock_);
    log_.clear();
}

}  // namespace tumbra
