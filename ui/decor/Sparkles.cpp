/*
 * Spawns short-lived sparkles at random intervals and tints particle effects. `Sparkler` holds the
 * shared cycle of pause and spawn, and its subclasses supply the length of the pause and what
 * appears after it. The last class is separate and recolours particles when its tint changes.
 */
#include "ui/decor/Sparkles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Run.h"
#include "engine/particles/Particles.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

constexpr Range kStarPause{1, 5};
constexpr Vec3 kStarPlace{0, 0, -30};

constexpr Range kGlintPauseOfOneCell{1.2f, 2.8f};
constexpr Range kGlintDelay{0, 0.4f};
constexpr Range kGlintSize{0.8f, 1.5f};
// Entry 0 serves a brick one cell wide, entry 3 one of four cells or more.
constexpr std::array kGlintReachXByWidth{0.25f, 0.9f, 1.25f, 1.9f};
constexpr float kGlintReachY = 0.25f;
constexpr float kGlintDepth = -1;

constexpr Range kTrailPause{0.01f, 0.03f};
constexpr float kTrailReach = 0.2f;
constexpr float kTrailDepth = -5;

float Draw(Range range) {
    return DecorRandom().Float(range.min, range.max);
}

Vec2 Scatter(float reachX, float reachY) {
    return {Draw({-reachX, reachX}), Draw({-reachY, reachY})};
}

}  // namespace

void Sparkler::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("sparklePrefab", &Sparkler::sparklePrefab);
}

void Sparkler::OnUpdate() {
    if (!canSpawn) return;
    // Stays false until the pause ends, so one pause runs at a time. The next update then starts
    // another, with a newly drawn length.
    canSpawn = false;
    CallAfter(NextPause(), [this] {
        canSpawn = true;
        Sparkle();
    });
}

TUMBRA_COMPONENT(StarSparkle);

void StarSparkle::OnStart() {
    childImages = Owner().FindAllInChildren<Image>();
}

float StarSparkle::NextPause() const {
    return Draw(kStarPause);
}

void StarSparkle::Sparkle() {
    // Looks again if there were no images at the start. Once the list holds something it is not
    // refreshed, so a picked image may be gone or hidden by now; that turn is then skipped and the
    // next pause begins.
    if (childImages.empty()) childImages = Owner().FindAllInChildren<Image>();
    if (childImages.empty()) return;
    const Handle<Image> image = childImages[DecorRandom().Int(0, static_cast<int>(childImages.size()))];
    if (!image || !image->Owner().IsActiveInTree()) return;
    Object& star = Instantiate(sparklePrefab, {.parent = image->Owner()});
    star.SetLocalScale(Vec3(1));
    star.SetLocalPosition(kStarPlace);
}

TUMBRA_COMPONENT(SparkleSpawner);

float SparkleSpawner::NextPause() const {
    // A brick four cells wide waits 0.3 to 0.7 s instead of 1.2 to 2.8 s.
    return Draw(kGlintPauseOfOneCell) / BrickWidth;
}

void SparkleSpawner::Sparkle() {
    // The delay is not part of the pause: the next pause starts meanwhile, so on wide bricks
    // glints may overlap.
    CallAfter(Draw(kGlintDelay), [this] { PlaceGlint(); });
}

void SparkleSpawner::PlaceGlint() {
    // Rounded and clamped to 1 to 4, so that `width - 1` stays inside the table.
    const long width = std::clamp(std::lround(BrickWidth), 1L, static_cast<long>(kGlintReachXByWidth.size()));
    Object& glint = Instantiate(sparklePrefab, {.parent = Owner()});
    glint.SetLocalPosition({Scatter(kGlintReachXByWidth[width - 1], kGlintReachY), kGlintDepth});
    Particles& particles = glint.Get<Particles>();
    // A brick of (1, 0.2, 0) gets glints of (0, 0.8, 1).
    particles.colors = {Color{1 - BlockColor.r, 1 - BlockColor.g, 1 - BlockColor.b, 1}};
    particles.size = Draw(kGlintSize);
}

TUMBRA_COMPONENT(SparkleTrailSpawner);

float SparkleTrailSpawner::NextPause() const {
    return Draw(kTrailPause);
}

void SparkleTrailSpawner::Sparkle() {
    const Vec2 place = Vec2(Owner().LocalPosition()) + Scatter(kTrailReach, kTrailReach);
    // Created without a parent, the sparkle stays where it was dropped while the owner moves on.
    Instantiate(sparklePrefab, {.position = Vec3(place, kTrailDepth)});
}

TUMBRA_COMPONENT(Colorizer);

void Colorizer::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("TintColor", &Colorizer::TintColor);
}

void Colorizer::ChangeColor(const Object& effect, Color color) {
    for (const Handle<Particles>& particles : effect.FindAllInChildren<Particles>()) {
        particles->color = color.WithAlpha(particles->color.a);
    }
}

void Colorizer::OnUpdate() {
    // Compares with the last tint, so particles added later keep their own colour until the tint
    // changes again.
    if (TintColor != oldColor) ChangeColor(Owner(), TintColor);
    oldColor = TintColor;
}

}  // namespace tumbra
