#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace tumbra {

/// The children that take up room in a layout: those that are switched on and not about to be destroyed.
inline std::vector<Object*> ActiveChildren(const Object& parent) {
    std::vector<Object*> children;
    for (const auto& child : parent.Children()) {
        if (child->IsActive() && !child->IsDoomed()) children.push_back(child.get());
    }
    return children;
}

}  // namespace tumbra
