#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace tumbra {

/// The diagnostic log, on standard error. May be written from any thread.
class Log {
public:
    /// A failure is an error that nobody planned for: an exception that `Guarded` caught.
    enum class Level { Info, Warning, Error, Failure };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }
    static void Failure(std::string_view where, const std::exception& error);

    /// The failures of this process so far.
    static int FailureCount();

    /// Errors are always printed, the rest only when verbose.
    static void SetVerbose(bool verbose);
    /// Hands every line of every level to the listener instead of printing it; an empty listener ends that.
    static void SetListener(Listener listener);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// The safety net at the edge of a callback: runs it, and logs and counts an exception instead of passing
/// it on. Returns whether the action ran to its end.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Log::Failure(where, error);
        return false;
    }
}

}  // namespace tumbra
