#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

namespace tumbra {

/// The node of that name on the first level that has one, searching down from `level`; null when none has.
/// `name(node)` gives a node's name and `expand(node, list)` appends its children. Two on one level are an
/// error.
template <class Node, class Name, class Expand>
Node* NearestNamed(std::vector<Node*> level, std::string_view wanted, Name name, Expand expand) {
    while (!level.empty()) {
        Node* found = nullptr;
        std::vector<Node*> below;
        for (Node* node : level) {
            expand(*node, below);
            if (name(*node) != wanted) continue;
            if (found)
                throw DataError("\"" + std::string(wanted) + "\" is ambiguous: begin the path further up");
            found = node;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

}  // namespace tumbra
