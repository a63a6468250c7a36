#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra::platform {

/// The game's folder among the user's data. Throws when the user has no home.
std::filesystem::path UserDataFolder();

/// The shipped files: beside the executable in a build tree, else where they are installed. Throws when
/// they are in neither place.
std::filesystem::path ResourceFolder();

/// `path` below `folder`, whether or not it begins with a slash; nothing when it would lead elsewhere.
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& folder, std::string_view path);

bool IsFile(const std::filesystem::path& path);

/// Nothing when the file cannot be read, with the reason in `errno`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace tumbra::platform
