/*
 * Finds the folders for user data and resources, joins paths below a folder by their text alone,
 * and reads files whole.
 */
#include "platform/desktop/Paths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tumbra::platform {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
    // A relative XDG_DATA_HOME is ignored, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "tumbra";
    if (const char* home = std::getenv("HOME"); home && *home != '\0')
        return fs::path(home) / ".local/share/tumbra";
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
}

fs::path ResourceFolder() {
    // The link names the running executable, whatever the working directory is. For
    // "/usr/bin/game" the installed folder is "/usr/share/tumbra".
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path built = programFolder / "resources";
    fs::path installed = programFolder.parent_path() / "share/tumbra";
    if (fs::is_directory(built)) return built;
    if (fs::is_directory(installed)) return installed;
    throw std::runtime_error("the game's resources are neither in " + built.string() + " nor in " +
                             installed.string());
}

std::optional<fs::path> PathWithin(const fs::path& folder, std::string_view path) {
    // Joining an absolute path would replace `folder`, so the leading slash goes first.
    const fs::path relative = fs::path(path).relative_path();
    const bool climbs =
        std::any_of(relative.begin(), relative.end(), [](const fs::path& name) { return name == ".."; });
    // A null character would end the name early once it is passed on as a C string.
    if (climbs || path.find('\0') != std::string_view::npos) return std::nullopt;
    return folder / relative;
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, 1 << 14> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        bytes.append(chunk.data(), count);
    }
    // A count of zero means either the end or an error; an empty file gives an empty string, not
    // nothing.
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

}  // namespace tumbra::platform
