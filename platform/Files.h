#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tumbra::platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The app's data folder. Paths are relative to it, with or without a leading slash, and cannot leave it.
/// Every operation that fails throws `FileError`.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(std::string_view path) const = 0;
    /// The whole file, or nothing when there is none.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// Replaces the file atomically: whatever happens, it holds either its old bytes or the new ones.
    virtual void Write(std::string_view path, std::string_view bytes) = 0;
    /// Adds to the end of a log file, with no promise of durability, and returns the file's new size.
    virtual std::size_t Append(std::string_view path, std::string_view bytes) = 0;
    /// Does nothing when there is no such file.
    virtual void Remove(std::string_view path) = 0;
};

}  // namespace tumbra::platform
