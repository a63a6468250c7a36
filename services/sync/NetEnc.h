#pragma once

#include <string>
#include <string_view>

namespace tumbra {

/// The envelope of the sync messages: a 16-byte key, a 16-byte initialisation vector, and the text filled up
/// with zeros to whole blocks under AES-128 in CFB-128 mode. The key travels with the text, so anybody can
/// read it: this is a format and nothing more.
class NetEnc {
public:
    static std::string encContent(std::string_view text);
    /// Drops trailing NUL characters. Throws `std::invalid_argument` when key or vector are cut short.
    static std::string decContent(std::string_view bytes);
    static std::string_view getContentType() { return "application/octet-stream"; }
};

}  // namespace tumbra
