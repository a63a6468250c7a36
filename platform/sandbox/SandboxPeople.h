#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra::platform {

class Renderer;
class Resources;

/// A member of the sandbox's social network.
struct SandboxPerson {
    const char* id = "";
    const char* name = "";
    const char* portrait = "";  ///< "Art/social/<portrait>.svg".
    std::int64_t score = 0;
};

inline constexpr SandboxPerson kSandboxPlayer{"sandbox-100", "Sandy Sandbox", "cat"};

inline constexpr std::array<SandboxPerson, 9> kSandboxFriends{{
    {"sandbox-101", "Fable Fibsworth", "fox", 24680},
    {"sandbox-102", "Mochi Madeup", "panda", 15320},
    {"sandbox-103", "Pickle Pretend", "frog", 9875},
    {"sandbox-104", "Hoot Hoaxley", "owl", 6410},
    {"sandbox-105", "Noodle Notreal", "rabbit", 4096},
    {"sandbox-106", "Waffles Whimsy", "bear", 2550},
    {"sandbox-107", "Pip Placebo", "penguin", 1380},
    {"sandbox-108", "Biscuit Bogus", "dog", 720},
    {"sandbox-109", "Doze Daydream", "koala", 150},
}};

/// The picture site: a PNG file for "<id>/picture?width=<pixels>&height=<pixels>", if there is such a person.
std::optional<std::string> DrawPortrait(std::string_view path, const Resources& resources,
                                        Renderer& renderer);

}  // namespace tumbra::platform
