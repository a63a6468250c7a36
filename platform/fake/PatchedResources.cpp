/*
 * Keeps added files in a map that is asked before the disk, so an added path hides the shipped
 * file of the same path.
 */
#include "platform/fake/PatchedResources.h"

#include <algorithm>

namespace tumbra::platform {

void PatchedResources::Add(std::string path, std::string bytes) {
    added_.insert_or_assign(std::move(path), std::move(bytes));
}

bool PatchedResources::Exists(std::string_view path) const {
    return added_.contains(path) || DiskResources::Exists(path);
}

std::optional<std::string> PatchedResources::Read(std::string_view path) const {
    const auto found = added_.find(path);
    return found != added_.end() ? found->second : DiskResources::Read(path);
}

std::vector<std::string> PatchedResources::List(std::string_view folder) const {
    std::vector<std::string> paths = DiskResources::List(folder);
    const std::string prefix = (std::filesystem::path(folder) / "").string();
    for (const auto& [path, bytes] : added_) {
        // A path that Locate finds is skipped: the disk listing is taken to hold it already, and
        // it would appear twice.
        if (path.starts_with(prefix) && !Locate(path)) paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace tumbra::platform
