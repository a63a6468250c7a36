#pragma once

#include <filesystem>

#include "platform/Resources.h"

namespace tumbra::platform {

/// The shipped files, in a folder on disk.
class DiskResources : public Resources {
public:
    /// Throws when the game's resource folder cannot be found.
    DiskResources();

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<std::string> Locate(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::filesystem::path root_;
};

}  // namespace tumbra::platform
