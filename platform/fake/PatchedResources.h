#pragma once

#include <map>

#include "platform/desktop/DiskResources.h"

namespace tumbra::platform {

/// The shipped files, with others in memory that add to them or hide them.
class PatchedResources final : public DiskResources {
public:
    void Add(std::string path, std::string bytes);

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::map<std::string, std::string, std::less<>> added_;
};

}  // namespace tumbra::platform
