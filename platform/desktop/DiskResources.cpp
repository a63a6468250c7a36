/*
 * Reads files from the resource folder, which is looked up once on construction. Each path goes
 * through PathWithin first, and one that it refuses counts as missing.
 */
#include "platform/desktop/DiskResources.h"

#include <algorithm>

#include "platform/desktop/Paths.h"

namespace tumbra::platform {

namespace fs = std::filesystem;

DiskResources::DiskResources() : root_(ResourceFolder()) {}

bool DiskResources::Exists(std::string_view path) const {
    return Locate(path).has_value();
}

std::optional<std::string> DiskResources::Read(std::string_view path) const {
    const std::optional<fs::path> file = PathWithin(root_, path);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::optional<std::string> DiskResources::Locate(std::string_view path) const {
    const std::optional<fs::path> file = PathWithin(root_, path);
    if (!file || !IsFile(*file)) return std::nullopt;
    return file->string();
}

std::vector<std::string> DiskResources::List(std::string_view folder) const {
    std::vector<std::string> paths;
    const std::optional<fs::path> start = PathWithin(root_, folder);
    if (!start || !fs::is_directory(*start)) return paths;

    // A build tree holds links to the source folders.
    for (const auto& entry :
         fs::recursive_directory_iterator(*start, fs::directory_options::follow_directory_symlink)) {
        // Relative to the root, not to `folder`, so that results can be given to Read. The lexical
        // form keeps a linked folder's name instead of the place it points to.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root_).string());
    }
    // Directory iteration has no fixed order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace tumbra::platform
