#pragma once

#include <string>
#include <vector>

namespace tumbra {

struct BoosterStaticItem {
    /// That of a `BoosterName`.
    std::string Name;
    int RefreshSeconds = 0;
    int RefreshCost = 0;
};

/// The booster table.
struct BoosterStatic {
    std::vector<tumbra::BoosterStaticItem> BoosterStaticItem;
};

}  // namespace tumbra
