/*
 * Reads and changes files below one data folder. Apart from Exists, the file operations each build
 * an Operation, which takes the lock, resolves the path and turns failures into FileError; its
 * destruction frees the lock. The fault hook is asked before each step, and its answer is kept so
 * that later code can tell how the step failed. Write replaces a file through a draft and a
 * rename, while Append extends it in place.
 */
#include "platform/desktop/DiskFiles.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/desktop/Paths.h"

namespace tumbra::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Leaves -1 behind, so that only one of the two objects closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

}  // namespace

/// One operation on one file: holds the lock, asks the hook before each step and words the errors.
class DiskFiles::Operation {
public:
    Operation(const DiskFiles& files, std::string_view verb, std::string_view path)
        : lock_(files.lock_), hook_(files.faultHook_), verb_(verb), file_(files.Resolve(path)) {}

    const fs::path& File() const { return file_; }
    bool IsProcessGone() const { return fault_ == FileFault::ProcessGone; }

    void Begin(FileStep step) {
        if (Ask(step) != FileFault::None) FailAsAsked();
    }

    /// Throws the present `errno` unless the system call succeeded.
    void Check(bool succeeded) const {
        // `errno` must still be that of the tested call, so no other call may come between the
        // two.
        if (!succeeded) Fail(errno);
    }

    Descriptor Create(const fs::path& path, int flags) {
        Begin(FileStep::Create);
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error) Fail(error.value());
        Descriptor file(path, O_WRONLY | O_CREAT | flags);
        Check(file.IsOpen());
        return file;
    }

    void Write(const Descriptor& file, std::string_view bytes) {
        // An `Error` strikes before the first byte. The other faults store half, 5 of 10 bytes,
        // and fail after the loop.
        if (Ask(FileStep::Write) == FileFault::Error) FailAsAsked();
        if (fault_ != FileFault::None) bytes = bytes.substr(0, bytes.size() / 2);
        while (!bytes.empty()) {
            const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
            // A write may be interrupted or store only a part; the loop goes on with what is left.
            Check(written >= 0 || errno == EINTR);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (fault_ != FileFault::None) FailAsAsked();
    }

private:
    FileFault Ask(FileStep step) { return fault_ = hook_ ? hook_(step) : FileFault::None; }

    [[noreturn]] void FailAsAsked() const { Fail(fault_ == FileFault::DiskFull ? ENOSPC : EIO); }
    [[noreturn]] void Fail(int error) const {
        throw FileError(
            fmt::format("cannot {} {}: {}", verb_, file_.string(), std::generic_category().message(error)));
    }

    // Declared first, so it is taken before the path is resolved and let go last.
    std::scoped_lock<std::mutex> lock_;
    const FaultHook& hook_;
    std::string_view verb_;
    fs::path file_;
    FileFault fault_ = FileFault::None;
};

DiskFiles::DiskFiles(fs::path folder, FaultHook faultHook)
    : folder_(std::move(folder)), faultHook_(std::move(faultHook)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // An existing folder is no error above, so its permissions are tested here.
    if (!error && ::access(folder_.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw FileError(
            fmt::format("cannot write to the data folder {}: {}", folder_.string(), error.message()));
    }
}

bool DiskFiles::Exists(std::string_view path) const {
    return IsFile(Resolve(path));
}

std::optional<std::string> DiskFiles::Read(std::string_view path) const {
    Operation operation(*this, "read", path);
    operation.Begin(FileStep::Read);
    std::optional<std::string> bytes = ReadWholeFile(operation.File());
    // A missing file is a normal result, returned as nothing; other failures throw.
    operation.Check(bytes || errno == ENOENT);
    return bytes;
}

void DiskFiles::Write(std::string_view path, std::string_view bytes) {
    Operation operation(*this, "write", path);
    // The draft lies beside the file, since `rename` cannot cross file systems, and the lock keeps
    // two writers of this object from sharing it.
    const fs::path draft = operation.File().string() + ".tmp";
    try {
        const Descriptor file = operation.Create(draft, O_TRUNC);
        operation.Write(file, bytes);
        // Synced before the rename; otherwise a crash could leave the new name on bytes that never
        // reached the disk.
        operation.Begin(FileStep::Sync);
        operation.Check(::fsync(file.Number()) == 0);
        operation.Begin(FileStep::Rename);
        operation.Check(::rename(draft.c_str(), operation.File().c_str()) == 0);
    } catch (const FileError&) {
        // A process that is gone could not tidy up, so its draft stays, and the next write to this
        // path truncates it.
        if (!operation.IsProcessGone()) ::unlink(draft.c_str());
        throw;
    }
    // Makes the rename last. The new bytes are in place by now, so a failure here is not the write's.
    const Descriptor folder(draft.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.Number());
}

std::size_t DiskFiles::Append(std::string_view path, std::string_view bytes) {
    Operation operation(*this, "append to", path);
    const Descriptor file = operation.Create(operation.File(), O_APPEND);
    operation.Write(file, bytes);
    // The result is the file's whole length: 20 bytes added to 100 give 120.
    const off_t size = ::lseek(file.Number(), 0, SEEK_END);
    operation.Check(size >= 0);
    return static_cast<std::size_t>(size);
}

void DiskFiles::Remove(std::string_view path) {
    Operation operation(*this, "remove", path);
    operation.Begin(FileStep::Remove);
    operation.Check(::unlink(operation.File().c_str()) == 0 || errno == ENOENT);
}

fs::path DiskFiles::Resolve(std::string_view path) const {
    const std::optional<fs::path> file = PathWithin(folder_, path);
    // Refuses the folder itself and names with a trailing slash, such as "" and "saves/".
    if (!file || !file->has_filename())
        throw FileError(fmt::format("'{}' is no file of the data folder", path));
    return *file;
}

}  // namespace tumbra::platform
