/*
 * Keeps two bitmaps of one bit per texel, in rows of 64-bit words, and answers questions about
 * rectangles by comparing words with masks. An update turns pixels into bits, at most a word's
 * worth at a time, and merges them into both bitmaps, leaving the bits of texels outside it as
 * they were. A partly transparent texel has its bit set in neither bitmap. Queries read only these
 * bits, so their answers hold only while changes to the texture are also passed to Update.
 */
#include "platform/TexelAlphas.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Renderer.h"

namespace tumbra::platform {
namespace {

constexpr std::uint8_t kOpaque = 255;

/// The bits from `first` to `last` of a word, both included.
std::uint64_t BitsFrom(int first, int last) {
    // Shifting a 64-bit value by 64 is undefined, so a `last` of 63 gets its own case. For 2 to 4,
    // `upTo` is 0b11111 and the result 0b11100.
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}

struct AlphaBits {
    std::uint64_t opaque = 0;
    std::uint64_t clear = 0;
};

/// A bit for each of up to 64 pixels, the first the lowest.
AlphaBits BitsOf(const Rgba* pixels, int count) {
    AlphaBits bits;
    int index = 0;
#if defined(__SSE2__)
    // Sixteen pixels at a time: their alphas, the top byte of each, packed into one register and compared.
    constexpr int kAtOnce = 16;
    for (; index + kAtOnce <= count; index += kAtOnce) {
        const auto alphasOf = [&](int quarter) {
            constexpr int kAlphaShift = 24;
            // NOLINTNEXTLINE(*-reinterpret-cast): four pixels of four bytes, read unaligned.
            const auto* four = reinterpret_cast<const __m128i*>(pixels + index) + quarter;
            return _mm_srli_epi32(_mm_loadu_si128(four), kAlphaShift);
        };
        // The alphas are 0 to 255 after the shift, so neither saturating pack alters them, and
        // both keep the pixels in order.
        const __m128i alphas = _mm_packus_epi16(_mm_packs_epi32(alphasOf(0), alphasOf(1)),
                                                _mm_packs_epi32(alphasOf(2), alphasOf(3)));
        const auto opaque =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(alphas, _mm_set1_epi8(-1))));
        const auto clear =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(alphas, _mm_setzero_si128())));
        bits.opaque |= std::uint64_t{opaque} << index;
        bits.clear |= std::uint64_t{clear} << index;
    }
#endif
    // Takes the pixels left over after the blocks of sixteen, or all of them without SSE2.
    for (; index < count; ++index) {
        bits.opaque |= std::uint64_t{pixels[index].a == kOpaque} << index;
        bits.clear |= std::uint64_t{pixels[index].a == 0} << index;
    }
    return bits;
}

}  // namespace

// A new texture is clear.
TexelAlphas::TexelAlphas(int width, int height)
    : width_(width),
      height_(height),
      wordsPerRow_((width + kBitsPerWord - 1) / kBitsPerWord),
      opaque_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height)),
      clear_(opaque_.size(), ~std::uint64_t{0}) {}

void TexelAlphas::Update(int x, int y, const Bitmap& pixels) {
    const PixelRect area = Intersection({x, y, pixels.width, pixels.height}, {0, 0, width_, height_});
    const int right = area.x + area.width;
    for (int row = area.y; row < area.y + area.height; ++row) {
        // Counts from the unclipped `y`, since rows cut off at the top still take up space in
        // `pixels`.
        const Rgba* source = pixels.pixels.data() + static_cast<std::ptrdiff_t>(row - y) * pixels.width;
        const auto rowStart = static_cast<std::size_t>(row * wordsPerRow_);
        // A word at a time: its bits from the pixels, merged with those outside the area.
        for (int start = area.x - area.x % kBitsPerWord; start < right; start += kBitsPerWord) {
            const int from = std::max(start, area.x);
            const int to = std::min(start + kBitsPerWord, right);
            // With `x` 60 and ten pixels, the first word takes four into bits 60 to 63, the second
            // six into bits 0 to 5.
            const AlphaBits bits = BitsOf(source + (from - x), to - from);
            const std::uint64_t within = BitsFrom(from - start, to - 1 - start);
            const std::size_t word = rowStart + static_cast<std::size_t>(start / kBitsPerWord);
            opaque_[word] = (opaque_[word] & ~within) | (bits.opaque << (from - start));
            clear_[word] = (clear_[word] & ~within) | (bits.clear << (from - start));
        }
    }
}

bool TexelAlphas::AreAll(const std::vector<std::uint64_t>& bits, const PixelRect& texels) const {
    // An empty rectangle gets false, and one reaching outside is refused before its words are
    // indexed.
    if (texels.IsEmpty() || Intersection(texels, {0, 0, width_, height_}) != texels) return false;
    const int firstWord = texels.x / kBitsPerWord;
    const int lastWord = (texels.x + texels.width - 1) / kBitsPerWord;
    const std::uint64_t firstBits = BitsFrom(texels.x % kBitsPerWord, kBitsPerWord - 1);
    const std::uint64_t lastBits = BitsFrom(0, (texels.x + texels.width - 1) % kBitsPerWord);
    const auto isFull = [](std::uint64_t word, std::uint64_t wanted) { return (word & wanted) == wanted; };
    for (int row = texels.y; row < texels.y + texels.height; ++row) {
        const std::uint64_t* words = &bits[static_cast<std::size_t>(row * wordsPerRow_)];
        if (firstWord == lastWord) {
            // Both ends fall in this word: for `x` 3 and width 4 the two masks together leave bits
            // 3 to 6.
            if (!isFull(words[firstWord], firstBits & lastBits)) return false;
            continue;
        }
        if (!isFull(words[firstWord], firstBits) || !isFull(words[lastWord], lastBits)) return false;
        for (int word = firstWord + 1; word < lastWord; ++word) {
            if (~words[word] != 0) return false;
        }
    }
    return true;
}

}  // namespace tumbra::platform
