/*
 * Keeps one run's instances in slots by type, for lookup without the lock, and in a list by
 * creation, for teardown in reverse. The constructor claims the process-wide pointer, which is
 * given back only after the last instance is gone.
 */
#include "engine/base/Registry.h"

#include <stdexcept>
#include <string>

namespace tumbra {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the process runs one game at a time.
std::atomic<Registry*> current = nullptr;

}  // namespace

Registry::Registry() {
    Registry* none = nullptr;
    if (!current.compare_exchange_strong(none, this)) throw std::logic_error("a run is already in progress");
}

Registry::~Registry() {
    while (!entries_.empty()) {
        Entry last = std::move(entries_.back());
        // Popped before the owner is reset, as a destructor may create an instance and so append
        // to the list; the loop then destroys that one too.
        entries_.pop_back();
        last.owner.reset();
        slots_[last.slot] = nullptr;
    }
    current = nullptr;
}

Registry& Registry::Current() {
    Registry* registry = current.load(std::memory_order_acquire);
    if (!registry) throw std::logic_error("no run is in progress");
    return *registry;
}

void Registry::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string("this run has no service ") + type.name());
}

std::size_t Registry::NewSlot() {
    static std::atomic<std::size_t> used = 0;
    const std::size_t slot = used++;
    if (slot >= kCapacity) throw std::length_error("too many kinds of single instance");
    return slot;
}

void Registry::Publish(std::size_t slot, void* instance, std::shared_ptr<void> owner) {
    const std::scoped_lock lock(lock_);
    entries_.push_back({slot, std::move(owner)});
    // Pairs with the acquire load in Find, so a thread that sees the pointer also sees the
    // constructed object.
    slots_[slot].store(instance, std::memory_order_release);
}

}  // namespace tumbra
