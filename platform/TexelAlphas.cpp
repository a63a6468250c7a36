#include "platform/TexelAlphas.h"

#include <algorithm>

#include "platform/Renderer.h"

namespace tumbra::platform {
namespace {

constexpr std::uint8_t kOpaque = 255;

/// The bits from `first` to `last` of a word, both included.
std::uint64_t BitsFrom(int first, int last) {
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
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
    for (int row = area.y; row < area.y + area.height; ++row) {
        const Rgba* source = &pixels.pixels[static_cast<std::size_t>((row - y) * pixels.width + area.x - x)];
        const auto rowStart = static_cast<std::size_t>(row * wordsPerRow_);
        for (int column = area.x; column < area.x + area.width; ++column, ++source) {
            const std::uint64_t bit = std::uint64_t{1} << (column % kBitsPerWord);
            const std::size_t word = rowStart + static_cast<std::size_t>(column / kBitsPerWord);
            opaque_[word] = source->a == kOpaque ? opaque_[word] | bit : opaque_[word] & ~bit;
            clear_[word] = source->a == 0 ? clear_[word] | bit : clear_[word] & ~bit;
        }
    }
}

bool TexelAlphas::AreAll(const std::vector<std::uint64_t>& bits, const PixelRect& texels) const {
    if (texels.IsEmpty() || Intersection(texels, {0, 0, width_, height_}) != texels) return false;
    const int firstWord = texels.x / kBitsPerWord;
    const int lastWord = (texels.x + texels.width - 1) / kBitsPerWord;
    const std::uint64_t firstBits = BitsFrom(texels.x % kBitsPerWord, kBitsPerWord - 1);
    const std::uint64_t lastBits = BitsFrom(0, (texels.x + texels.width - 1) % kBitsPerWord);
    const auto isFull = [](std::uint64_t word, std::uint64_t wanted) { return (word & wanted) == wanted; };
    for (int row = texels.y; row < texels.y + texels.height; ++row) {
        const std::uint64_t* words = &bits[static_cast<std::size_t>(row * wordsPerRow_)];
        if (firstWord == lastWord) {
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
