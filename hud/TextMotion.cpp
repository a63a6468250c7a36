#include "hud/TextMotion.h"

#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"

namespace tumbra {

void CountTo(Text& text, int target, std::function<void(int)> onStep, TweenOptions options) {
    const int shown = ParseInt(text.text).value_or(0);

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
