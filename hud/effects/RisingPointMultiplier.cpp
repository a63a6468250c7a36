/*
 * Shows a combo's multiplier as a text that is shifted sideways once and outlined anew each frame.
 * Setup has to run before OnStart, because it stores the multiplier that chooses the shift.
 * Rising, fading and the final destruction come from RisingText.
 */
#include "hud/effects/RisingPointMultiplier.h"

#include <fmt/format.h>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

std::string Cheer(int multiplier) {
    switch (multiplier) {
        case 2:
            return " x2\n<size=64>Combo!</size>";
        case 4:
            return "  x4\n<size=64>Awesome!</size>";
        case 8:
            return "  x8\n<size=64>Crazy!</size>";
        case 16:
            return " x16\n<size=64>What!?</size>";
        case 32:
            return " x32\n<size=64>OMG!!</size>";
        case 64:
            return " x64\n<size=64>Nirvana!</size>";
        // Numbers without a cheer stay on one line, such as "x12".
        default:
            return fmt::format("x{}", multiplier);
    }
}

/// The first three combos of a run each have a lane, so that their texts stay apart.
float SidewaysShift(int multiplier) {
    switch (multiplier) {
        case 2:
            return DecorRandom().Float(-1, 1);
        case 4:
            return DecorRandom().Float(-3.25f, -2);
        case 8:
            return DecorRandom().Float(1.5f, 3);
        default:
            return DecorRandom().Float(-2, 2);
    }
}

}  // namespace

TUMBRA_COMPONENT(RisingPointMultiplier);

void RisingPointMultiplier::Describe(Describer& type) {
    RisingText::Describe(type);
    type.Field("pixelSize", &RisingPointMultiplier::pixelSize)
        .Field("outlineColor", &RisingPointMultiplier::outlineColor)
        .Field("resolutionDependant", &RisingPointMultiplier::resolutionDependant)
        .Field("doubleResolution", &RisingPointMultiplier::doubleResolution);
}

void RisingPointMultiplier::Setup(float duration, float /*riseSpeed*/, int multiplier, int timeGranted) {
    multiplier_ = multiplier;
    std::string words = Cheer(multiplier);
    // timeGranted serves only as a switch; with duration 5 and timeGranted 3 the text names 5
    // seconds.
    if (timeGranted != 0) words += fmt::format("\n<size=48>+{} seconds</size>", duration);
    Owner().Get<Text>().text = std::move(words);
}

void RisingPointMultiplier::OnStart() {
    Owner().SetPosition(Owner().Position() + Vec3(SidewaysShift(multiplier_), 0, 0));
    Service<platform::Haptics>().Trigger(platform::Haptic::Vibrate);
}

// Runs after the update in which RisingText sets the text's alpha, so the outline takes the alpha
// of the same frame.
void RisingPointMultiplier::OnLateUpdate() {
    // The longer side counts, so turning the screen changes nothing; a side of exactly
    // doubleResolution does not double.
    const bool doubled =
        resolutionDependant && std::max(Screen::Width(), Screen::Height()) > doubleResolution;
    const float worldPerPixel = Camera::MainView().Size().y / Screen::Height();
    Text& text = Owner().Get<Text>();
    // Dividing by the object's scale cancels the enlargement it would give the outline. With 0.01
    // units per pixel, a pixelSize of 2 and a scale of 0.5, the outline is 0.04 local units. The
    // scale must not be 0.
    text.outline = pixelSize * (doubled ? 2.0f : 1.0f) * worldPerPixel / Owner().WorldTransform().Scale().y;
    // The text's alpha applies to its outline once more, so the outline fades with the square.
    text.outlineColor = outlineColor.WithAlpha(text.color.a);
}

}  // namespace tumbra
