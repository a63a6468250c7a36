/*
 * Packs text into an envelope and unpacks it again. Both directions run through Crypt, which takes
 * key and vector from the first 32 bytes. Each envelope gets a header of its own, so the same text
 * gives different bytes each time.
 */
#include "services/sync/NetEnc.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <mbedtls/aes.h>

#include "engine/Run.h"

namespace tumbra {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kHeader = 2 * kBlock;

/// Runs the cipher over the data with the key and vector of an envelope's header.
std::string Crypt(int direction, std::string_view header, std::string_view data) {
    // A copy is needed because the cipher updates the vector while it works. The header must hold
    // at least 32 bytes, which both callers ensure.
    std::array<unsigned char, kHeader> keyAndVector{};
    std::copy_n(header.begin(), kHeader, keyAndVector.begin());
    std::string result(data.size(), '\0');
    std::size_t offset = 0;

    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    // CFB uses the encryption schedule in both directions.
    // NOLINTBEGIN(*-reinterpret-cast): the cipher works on bytes.
    const bool failed = mbedtls_aes_setkey_enc(&aes, keyAndVector.data(), kBlock * 8) != 0 ||
                        mbedtls_aes_crypt_cfb128(&aes, direction, data.size(), &offset, &keyAndVector[kBlock],
                                                 reinterpret_cast<const unsigned char*>(data.data()),
                                                 reinterpret_cast<unsigned char*>(result.data())) != 0;
    // NOLINTEND(*-reinterpret-cast)
    mbedtls_aes_free(&aes);
    // Thrown only after the context has been freed, so a failure does not leak it.
    if (failed) throw std::runtime_error("the cipher failed");
    return result;
}

}  // namespace

std::string NetEnc::encContent(std::string_view text) {
    std::string header(kHeader, '\0');
    std::ranges::generate(header, [] { return static_cast<char>(IdRandom().Bits()); });
    std::string padded(text);
    // Rounds up to whole blocks: 5 characters become 16, 17 become 32, while 16 and 0 stay. With
    // the header, 5 characters make 48 bytes.
    padded.resize((text.size() + kBlock - 1) / kBlock * kBlock);
    return header + Crypt(MBEDTLS_AES_ENCRYPT, header, padded);
}

std::string NetEnc::decContent(std::string_view bytes) {
    // Exactly 32 bytes are accepted and give an empty text.
    if (bytes.size() < kHeader) throw std::invalid_argument("the envelope is cut short");
    std::string text = Crypt(MBEDTLS_AES_DECRYPT, bytes, bytes.substr(kHeader));
    // If all characters are NUL, the search returns npos, and adding 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace tumbra
