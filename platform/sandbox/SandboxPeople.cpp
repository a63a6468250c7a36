/*
 * Answers picture requests by looking up a person by id, reading that person's SVG and drawing it
 * as a square PNG. Unknown ids and other paths give no picture.
 */
#include "platform/sandbox/SandboxPeople.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/Renderer.h"
#include "platform/Resources.h"

namespace tumbra::platform {
namespace {

constexpr std::string_view kPicture = "/picture?width=";
constexpr int kLargestSide = 512;

const SandboxPerson* FindPerson(std::string_view id) {
    if (id == kSandboxPlayer.id) return &kSandboxPlayer;
    const auto person = std::ranges::find(kSandboxFriends, id, &SandboxPerson::id);
    return person == kSandboxFriends.end() ? nullptr : &*person;
}

}  // namespace

std::optional<std::string> DrawPortrait(std::string_view path, const Resources& resources,
                                        Renderer& renderer) {
    // For "sandbox-101/picture?width=64&height=64" this is 11, and the digits start at 26. Without
    // the marker it is npos, so the check below must come before any sum with it.
    const std::size_t idLength = path.find(kPicture);
    const SandboxPerson* person = FindPerson(path.substr(0, idLength));
    if (!person || idLength == std::string_view::npos) return std::nullopt;

    int side = 0;
    std::from_chars(path.data() + idLength + kPicture.size(), path.data() + path.size(), side);
    // Digits end at the "&", so the height is ignored. No number, or one too big for int, leaves 0
    // and becomes 1; 2000 becomes 512.
    side = std::clamp(side, 1, kLargestSide);
    const std::string svg = resources.Read(fmt::format("Art/social/{}.svg", person->portrait)).value_or("");
    const std::optional<Bitmap> bitmap = renderer.RasterizeSvg(svg, side, side);
    return bitmap ? std::optional(renderer.EncodePng(*bitmap)) : std::nullopt;
}

}  // namespace tumbra::platform
