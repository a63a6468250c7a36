/*
 * Shows how a blast jumps from one brick to the next: a glow on the brick that was reached and a
 * delayed bolt between the two. CastThunder reads both places at once and hands them to StrikeBolt
 * through a timer.
 */
#include "boosters/chain/BlownNeighbor.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "core/util/DelayExecute.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

constexpr Vec3 kGlowOffset{0, 0, -3};
constexpr Vec3 kBoltOffset{0, 0, -2.5f};
constexpr float kBoltThickness = 0.5f;

void StrikeBolt(const Template& effect, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // The bolt is centred between the bricks and stretched to their distance. At a distance of 6
    // the scale is 6 / 3 = 2, negated to mirror the template along its length.
    Object& bolt = Instantiate(effect, {.position = (from + to) * 0.5f + kBoltOffset});
    bolt.SetLocalScale({-glm::length(way) * BlownNeighbor::inverseThunderLength, kBoltThickness, 1});
    bolt.SetRotation(glm::degrees(std::atan2(way.y, way.x)));
    Service<platform::Haptics>().Trigger(platform::Haptic::Heavy);
}

}  // namespace

Vec2 BlownNeighbor::GetMiddlePoint() const {
    return FindBrickObject(BrickId)->Position();
}

void BlownNeighbor::CastThunder(float startTime) const {
    if (BrickId == SourceBrick) return;
    const Vec3 from = FindBrickObject(SourceBrick)->Position();
    const Vec3 to = FindBrickObject(BrickId)->Position();
    const Handle<Main> main = SingletonManager::Instance().Main();

    Service<platform::Haptics>().Trigger(platform::Haptic::Light);
    // The places and the template are captured by value, so the bolt needs neither brick when it
    // strikes.
    DelayExecute::ShowAfter([effect = main->Effect_ThunderSuper, from, to] { StrikeBolt(effect, from, to); },
                            startTime);
    // The borders are ordered by width from 1, so a brick of width 3 takes entry 2.
    Instantiate(main->Effect_BlingBorder.at(BrickWidth(BrickId) - 1), {.position = to + kGlowOffset});
}

}  // namespace tumbra
