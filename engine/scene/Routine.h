#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tumbra {

/// What a suspended routine waits for. Made by the functions below and given to `co_await`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

/// Every wait but `EndOfFrame` lasts at least until the next frame.
Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// A function that runs across frames: it may `co_await` a `Wait` or another routine. It begins when it is
/// given to `StartRoutine`. Take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        /// The awaited routine is a temporary of this frame, so it lives for as long as it runs.
        std::suspend_always await_transform(Routine&& routine) {
            inner = &routine;
            return {};
        }

        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Runs up to the next wait and returns it, or null at the end. An exception passes on and is the end.
    const Wait* Resume();

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace tumbra
