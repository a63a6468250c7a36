#pragma once

namespace tumbra {

bool IsArabic(char32_t character);
/// Ideographs and the full-width punctuation that goes with them.
bool IsChinese(char32_t character);
/// A space at which a line may break.
bool IsSpace(char32_t character);
/// Lines break after spaces and hyphens, and between Chinese characters unless that strands punctuation.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace tumbra
