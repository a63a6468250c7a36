/*
 * Raises and fades world texts frame by frame, using rates that the derived classes may replace,
 * and destroys the object when its alpha runs out. Points keep the default rates; gems take their
 * rise from Setup.
 */
#include "hud/effects/RisingPointText.h"

#include <array>

#include "engine/Run.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"

namespace tumbra {

TUMBRA_COMPONENT(RisingPointText);
TUMBRA_COMPONENT(RisingPointGems);

void RisingText::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("color", &RisingText::color);
}

Vec3 RisingText::GetOffset(int i) {
    constexpr std::array<Vec2, 8> kAround{
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    // Wraps round, so 9 gives the same as 1; -1 keeps a negative remainder and yields no offset.
    const int index = i % static_cast<int>(kAround.size());
    return index < 0 ? Vec3(0) : Vec3(kAround[static_cast<std::size_t>(index)], 0);
}

void RisingText::OnUpdate() {
    Object& object = Owner();
    object.SetPosition(object.Position() + risePerSecond_ * Time::Delta());
    // Falling from 5 by 5 a second, the text stays opaque for 0.8 seconds and fades in the last
    // 0.2; for gems it is 4 seconds and 1.
    alpha_ -= alphaLossPerSecond_ * Time::Delta();
    object.Get<Text>().color = color.WithAlpha(glm::clamp(alpha_, 0.0f, 1.0f));
    if (alpha_ <= 0) object.Destroy();
}

void RisingPointText::Setup(const std::string& points, float /*duration*/, float /*riseSpeed*/) {
    Text& text = Owner().Get<Text>();
    text.text = points;
    text.color = color.WithAlpha(1);
}

void RisingPointGems::Setup(const std::string& /*gemsEarned*/, float /*duration*/, float riseSpeed) {
    risePerSecond_ = {0, riseSpeed, 0};
}

}  // namespace tumbra
