#pragma once

#include <functional>

#include "engine/motion/Tween.h"

namespace tumbra {

class Text;

/// Counts from the number that a text shows (0 if it shows none) to `target`, in place of any tween on the
/// text. `onStep` does the writing.
void CountTo(Text& text, int target, std::function<void(int)> onStep, TweenOptions options);

/// Runs a text's alpha from one value to another. The tween belongs to the text's object.
void FadeText(Text& text, float from, float to, TweenOptions options);

}  // namespace tumbra
