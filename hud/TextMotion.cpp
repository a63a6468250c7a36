#include "hud/TextMotion.h"

#include <charconv>

#include "engine/scene/Object.h"
#include "engine/text/Text.h"

namespace tumbra {

void CountTo(Text& text, int target, std::function<void(int)> onStep, TweenOptions options) {
    int shown = 0;
    std::from_chars(text.text.data(), text.text.data() + text.text.size(), shown);

    // The tween runs over the share of the way, since a float cannot hold every large score.
    const auto step = [shown, target, onStep = std::move(onStep)](float share) {
        onStep(static_cast<int>(shown + (static_cast<double>(target) - shown) * static_cast<double>(share)));
    };
    options.ease = Ease::Linear;
    tween::StopAll(text.Owner());
    tween::Value(text.Owner(), 0, 1, step, std::move(options));
}

void FadeText(Text& text, float from, float to, TweenOptions options) {
    tween::Value(
        text.Owner(), from, to, [&text](float alpha) { text.color.a = alpha; }, std::move(options));
}

}  // namespace tumbra
