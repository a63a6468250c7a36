#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/data/ObjectNode.h"

namespace tumbra {

/// Reads each scene and template once and keeps it for the run.
class TemplateLibrary {
public:
    bool Exists(std::string_view path);
    /// A template's root, or for a scene a node whose children are its root objects. Throws `DataError`.
    const ObjectNode& Get(std::string_view path);

private:
    StringMap<ObjectNode> nodes_;
    std::set<std::string, std::less<>> exists_;
    std::vector<std::string> reading_;
};

}  // namespace tumbra
