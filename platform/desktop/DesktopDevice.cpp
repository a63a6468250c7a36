/*
 * Answers questions about the machine from its id file, `uname` and the locale variables, reading
 * them anew at each call, and passes links to SDL.
 */
#include "platform/desktop/DesktopDevice.h"

#include <array>
#include <cstdlib>

#include <SDL_misc.h>
#include <fmt/format.h>
#include <mbedtls/md.h>
#include <sys/utsname.h>

#include "platform/desktop/Paths.h"

namespace tumbra::platform {
namespace {

utsname SystemNames() {
    utsname names{};
    ::uname(&names);
    return names;
}

std::string_view LocaleName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, and the first one with a value decides, even if its
        // language is not supported.
        if (const char* value = std::getenv(variable); value && *value != '\0') return value;
    }
    return {};
}

}  // namespace

std::string DesktopDevice::UniqueId() const {
    // The file's whole content is hashed, line end included, so trimming it would change the id.
    std::string machine = ReadWholeFile("/etc/machine-id").value_or("");
    if (machine.empty()) machine = SystemNames().nodename;
    const std::string salted = "tumbra:" + machine;

    std::array<unsigned char, 32> digest{};
    mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256),
               // NOLINTNEXTLINE(*-reinterpret-cast): the digest takes bytes.
               reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    // Half of the 32 digest bytes give an id of 32 hexadecimal digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

std::string DesktopDevice::Model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string DesktopDevice::Language() const {
    const std::string_view locale = LocaleName();
    // "zh_TW.UTF-8" and a list such as "zh_TW:en" are both cut to "zh"; without a separator the
    // whole text stays.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.:@"));
    if (language == "ar") return "Arabic";
    if (language != "zh") return "English";
    return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") ? "ChineseTraditional"
                                                                      : "ChineseSimplified";
}

// A refused address is not handed to SDL, and is reported just like one that fails to open.
void DesktopDevice::OpenUrl(const std::string& url) {
    const bool isAllowed =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // SDL hands the address to the desktop's opener as a single argument; no shell reads it.
    if (!isAllowed || SDL_OpenURL(url.c_str()) != 0) fmt::print(stderr, "[error] cannot open {}\n", url);
}

}  // namespace tumbra::platform
