#pragma once

#include <filesystem>

namespace tumbra::platform {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    /// In memory, where the system offers that.
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tumbra::platform
