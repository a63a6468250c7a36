/*
 * Formats log lines and sends each to the listener or, without one, to standard error. The mutex
 * covers the listener and the output, while the atomics are read without it.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

namespace tumbra {
namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): there is one log for the whole process.
std::atomic<bool> isVerbose = false;
// Mirrors whether currentListener is set, so that Write can drop unwanted lines before it formats
// them or takes the lock.
std::atomic<bool> hasListener = false;
std::atomic<int> failures = 0;
std::mutex outputLock;
Log::Listener currentListener;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

void Log::Failure(std::string_view where, const std::exception& error) {
    ++failures;
    const std::string_view what = error.what();
    Write(Level::Failure, "{}: {}", fmt::make_format_args(where, what));
}

int Log::FailureCount() {
    return failures;
}

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void Log::SetListener(Listener listener) {
    const std::scoped_lock lock(outputLock);
    currentListener = std::move(listener);
    hasListener = static_cast<bool>(currentListener);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level < Level::Error && !isVerbose && !hasListener) return;
    const std::string line = fmt::vformat(format, args);
    const std::scoped_lock lock(outputLock);
    // Runs with outputLock held, so lines arrive one at a time, and a listener must not log or
    // replace itself: the mutex is not recursive.
    if (currentListener) return currentListener(level, line);
    constexpr const char* kLabels[] = {"info", "warning", "error", "failure"};
    std::fprintf(stderr, "[%s] %s\n", kLabels[static_cast<int>(level)], line.c_str());
}

}  // namespace tumbra
