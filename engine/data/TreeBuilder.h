#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/ObjectNode.h"

namespace tumbra {

/// Makes root objects with their children and bound fields. They are asleep: no hook has run and no search
/// finds them until `World::Refresh` wakes them.
class TreeBuilder {
public:
    /// Throws `DataError`, and then leaves nothing behind.
    static std::vector<Handle<Object>> Build(std::span<const ObjectNode> roots);
    static Object& Copy(const Object& original);

    /// Sets a sleeping object's own flag.
    static void SetActive(Object& object, bool active) { object.active_ = active; }

private:
    Object& Make(const ObjectNode& node);
    void Bind(const std::vector<Object*>& roots) const;
    Object& MakeTwin(const Object& original);

    std::vector<std::pair<const ComponentNode*, Component*>> unbound_;
    std::vector<std::pair<Component*, Component*>> copied_;
    Twins twins_;
};

}  // namespace tumbra
