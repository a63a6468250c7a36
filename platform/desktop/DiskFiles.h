#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "platform/Files.h"

namespace tumbra::platform {

/// The low-level steps of which every file operation is made.
enum class FileStep { Read, Create, Write, Sync, Rename, Remove };

enum class FileFault {
    None,
    Error,
    DiskFull,    ///< A write stores half of its bytes.
    ProcessGone  ///< As `DiskFull`, and nothing is tidied up afterwards.
};

/// The data folder on disk. May be used from any thread.
class DiskFiles final : public Files {
public:
    /// Is asked before each step, and decides how that step fails.
    using FaultHook = std::function<FileFault(FileStep)>;

    /// Creates the folder. Throws `FileError` when it cannot be written to.
    explicit DiskFiles(std::filesystem::path folder, FaultHook faultHook = {});

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    void Write(std::string_view path, std::string_view bytes) override;
    std::size_t Append(std::string_view path, std::string_view bytes) override;
    void Remove(std::string_view path) override;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    class Operation;

    std::filesystem::path Resolve(std::string_view path) const;

    std::filesystem::path folder_;
    FaultHook faultHook_;
    mutable std::mutex lock_;
};

}  // namespace tumbra::platform
