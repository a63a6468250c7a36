#pragma once

#include <filesystem>

namespace tumbra::platform {

/// A new, empty folder that is deleted with this object. It lies in memory where the system offers that.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tumbra::platform
