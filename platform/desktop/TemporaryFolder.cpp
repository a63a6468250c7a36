/*
 * Creates a uniquely named folder and removes it with its contents on destruction.
 */
#include "platform/desktop/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace tumbra::platform {

namespace fs = std::filesystem;

constexpr const char* kMemoryFolder = "/dev/shm";

TemporaryFolder::TemporaryFolder()
    : TemporaryFolder(::access(kMemoryFolder, W_OK) == 0 ? kMemoryFolder : fs::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    // `mkdtemp` overwrites the six X's in place, so it needs a string it may change.
    std::string name = parent / "tumbra-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are dropped, as a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace tumbra::platform
