/*
 * Tweens the icon from where it stands to its destination while its alpha falls from 1 to 0, then
 * destroys the object. The start point is read in `OnStart`, so the icon must be placed before
 * that.
 */
#include "shop/views/AnimatedGem.h"

#include "core/motion/TWEEN.h"
#include "engine/Run.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

constexpr float kShortestFlight = 2.4f;
constexpr float kLongestFlight = 2.7f;
constexpr int kLeastPower = 3;
constexpr int kMostPower = 4;

}  // namespace

TUMBRA_COMPONENT(AnimatedGem);

void AnimatedGem::OnStart() {
    // The tween's third value is the alpha.
    const auto place = [this](Vec3 value) {
        // The z of the value carries the alpha, so the position gets a fixed 0 instead.
        Owner().SetPosition({value.x, value.y, 0});
        Owner().Get<Image>().color.a = value.z;
    };
    // Duration and power are drawn for each icon, so icons launched together drift apart.
    Owner().Add<TWEEN>().Initialize(
        TweenDefinition{.name = "movingGems",
                        .startValue = {Vec2(Owner().Position()), 1},
                        .endValue = {Vec2(destination), 0},
                        .duration = DecorRandom().Float(kShortestFlight, kLongestFlight),
                        .setter = place,
                        .pattern = Pattern::powerIn,
                        .power = static_cast<float>(DecorRandom().Int(kLeastPower, kMostPower + 1)),
                        .onFinish = [this] { Owner().Destroy(); }});
}

}  // namespace tumbra
