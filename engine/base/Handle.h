#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace tumbra {

/// Thrown when a handle is used that is empty or whose target is gone.
class DeadHandleError : public std::logic_error {
public:
    DeadHandleError() : std::logic_error("used a handle that is empty or whose target is gone") {}
};

/// Names one life of one slot. Slots are reused, generations are not. Main thread only.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Lifetime&) const = default;
};

/// The base of everything that a `Handle` can refer to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return life_; }

protected:
    ~Tracked() { Expire(); }

    /// Makes every handle to this test false, ahead of its destruction.
    void Expire();

private:
    Lifetime life_;
};

/// A weak reference: it tests false once its target is gone, and throws `DeadHandleError` when used then.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : target_(&target), life_(target.Life()) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : Lifetime{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    /// The target, or null. Don't keep the pointer.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) throw DeadHandleError();
        return target_;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace tumbra
