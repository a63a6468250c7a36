#pragma once

#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace tumbra {

/// A field's value as a file gives it. It is parsed for each new object, because it may refer to others.
struct FieldNode {
    const ComponentType::Field* field = nullptr;
    std::string text;
    std::string where;  ///< File and line.
};

struct ComponentNode {
    const ComponentType* type = nullptr;
    std::vector<FieldNode> fields;
};

/// An object of a scene or template, with every `use` and override already worked in.
struct ObjectNode {
    std::string name;
    std::string tag;
    bool active = true;
    float opacity = 1;
    Layout layout;
    std::vector<ComponentNode> components;
    std::vector<ObjectNode> children;
};

}  // namespace tumbra
