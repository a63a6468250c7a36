#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra::platform {

/// The read-only files that ship with the game, by path: "Scenes/Home.xml", "Fonts/Heavy.ttf".
class Resources {
public:
    virtual ~Resources() = default;

    virtual bool Exists(std::string_view path) const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// The file's place on disk, for libraries that stream or map it themselves.
    virtual std::optional<std::string> Locate(std::string_view path) const = 0;
    /// The paths of all files in and below a folder ("" for all), sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace tumbra::platform
