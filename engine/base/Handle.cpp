#include "engine/base/Handle.h"

#include <vector>

namespace tumbra {
namespace {

// The table outlives every run, so that a handle from an earlier run still tests false.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): so it belongs to the process.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

bool Lifetime::IsAlive() const {
    return generation != 0 && generations[slot] == generation;
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    life_ = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Tracked::Expire() {
    if (!life_.IsAlive()) return;
    // A slot that has used up its generations is retired.
    if (++generations[life_.slot] != 0) freeSlots.push_back(life_.slot);
}

}  // namespace tumbra
