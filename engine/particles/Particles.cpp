/*
 * Simulates short-lived particles on the CPU and draws them as pictures. Each update first moves
 * and ages the living particles, then emits new ones from a rate and a burst, so a newborn is
 * drawn once where it was born before it moves. Drawing derives colour, size and placement from a
 * particle's age and stored state. NewParticle and PlaceOf must agree on the space of positions:
 * the world, or with `follow` the object's space divided by `unit`.
 */
#include "engine/particles/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/Run.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

// Equal bounds take no number from the random generator.
float Roll(Range range) {
    return range.min == range.max ? range.min : DecorRandom().Float(range.min, range.max);
}

std::size_t RollIndex(std::size_t count) {
    return static_cast<std::size_t>(DecorRandom().Int(0, static_cast<int>(count)));
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float DegreesOf(Vec2 heading) {
    return glm::degrees(std::atan2(heading.y, heading.x));
}

/// Rises from 0 to 1 over the first `share` of a life.
float Ramp(float life, float share) {
    // A share of 0 gives 1 at once and is not divided by. With a share of 0.25, a life of 0.1
    // gives 0.4.
    return life < share ? life / share : 1;
}

}  // namespace

void ParseField(std::string_view text, const FieldContext& /*context*/, Range& value) {
    // One number serves as both bounds, since it is the first and the last of the list: "3" gives
    // 3 to 3.
    const std::vector<float> numbers = ParseNumbers(text, 1, 2);
    value = {numbers.front(), numbers.back()};
}

TUMBRA_COMPONENT(Particles);

void Particles::Describe(Describer& type) {
    using P = Particles;
    Graphic::Describe(type);
    type.Field("pictures", &P::pictures).Field("colors", &P::colors).Field("endColor", &P::endColor);
    type.Field("additive", &P::additive).Field("rate", &P::rate).Field("burst", &P::burst);
    type.Field("duration", &P::duration).Field("delay", &P::delay).Field("looping", &P::looping);
    type.Field("lifetime", &P::lifetime).Field("size", &P::size).Field("speed", &P::speed);
    type.Field("direction", &P::direction).Field("rotation", &P::rotation).Field("spin", &P::spin);
    type.Field("endSize", &P::endSize).Field("aspect", &P::aspect).Field("alignToMotion", &P::alignToMotion);
    type.Field("area", &P::area).Field("gravity", &P::gravity).Field("drag", &P::drag);
    type.Field("fadeIn", &P::fadeIn).Field("fadeOut", &P::fadeOut);
    type.Field("follow", &P::follow).Field("unit", &P::unit).Field("destroyWhenDone", &P::destroyWhenDone);
}

// Leaves living particles alone, so calling it during play adds a new emission to them; OnEnable
// clears them first.
void Particles::Play() {
    time_ = 0;
    owed_ = 0;
    emitting_ = true;
    burstDue_ = true;
}

void Particles::OnEnable() {
    particles_.clear();
    Play();
}

void Particles::OnUpdate() {
    if (IsPlaying()) {
        Move(Time::Delta());
        if (emitting_) RunEmission(Time::Delta());
    }
    if (destroyWhenDone && !IsPlaying()) Owner().Destroy();
}

void Particles::Move(float seconds) {
    // Exponential decay makes the loss from drag independent of the frame rate: two steps of 0.1 s
    // keep the same share of speed as one of 0.2 s.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::RunEmission(float seconds) {
    // Time spent in the delay emits nothing. With a delay of 0.5, a step from 0.4 to 0.6 counts
    // 0.1 s, which at a rate of 50 owes 5 particles.
    const float from = std::max(time_, delay);
    const float end = delay + duration;
    time_ += seconds;
    if (time_ < delay) return;

    owed_ += rate * ((looping ? time_ : std::min(time_, end)) - from);
    // Whole particles are emitted and the fraction is kept, so that low rates add up over frames:
    // 0.8 owed twice emits none, then one, and leaves 0.6.
    const float whole = std::floor(owed_);
    owed_ -= whole;
    Emit(static_cast<int>(whole) + (burstDue_ ? burst : 0));

    // The end of a round makes the next burst due, which a looping emission releases on its next
    // update.
    burstDue_ = time_ >= end;
    if (!burstDue_) return;
    emitting_ = looping;
    // Goes back to the end of the delay, not to 0, so later rounds do not wait again. With a delay
    // of 1 and a duration of 2, 3.1 becomes 1.1.
    time_ = delay + (duration > 0 ? std::fmod(time_ - delay, duration) : 0);
}

void Particles::Emit(int count) {
    // Particles beyond the limit are dropped, not owed to a later frame.
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        particles_.push_back(NewParticle());
    }
}

Particles::Particle Particles::NewParticle() const {
    const Transform& world = Owner().WorldTransform();
    const Vec2 spot = area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    // Measured on the y axis, so that an object mirrored sideways still emits upward.
    const float turn = follow ? 0 : DegreesOf(world.yAxis) - 90;
    const Vec2 heading = Heading(Roll(direction) + turn);
    // With `follow` the spot is divided by `unit` because PlaceOf multiplies it again, so the
    // birth box keeps its size in the object's units. `unit` must not be 0 then.
    return {.position = follow ? spot / unit : world.Apply(spot),
            .velocity = heading * Roll(speed),
            .color = colors.empty() ? Color::White() : colors[RollIndex(colors.size())],
            .size = Roll(size),
            .rotation = Roll(rotation),
            .spin = Roll(spin),
            .lifetime = std::max(Roll(lifetime), std::numeric_limits<float>::min()),
            .age = 0,
            .picture = RollIndex(pictures.size())};
}

Color Particles::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const Color shade = particle.color * Lerp(Color::White(), endColor, life);
    // The second ramp runs on the life that is left, so it falls to 0 at death.
    return shade.WithAlpha(shade.a * Ramp(life, fadeIn) * Ramp(1 - life, fadeOut));
}

Transform Particles::PlaceOf(const Particle& particle) const {
    const Transform& world = Owner().WorldTransform();
    const Vec2 right = Heading(particle.rotation + (alignToMotion ? DegreesOf(particle.velocity) : 0));
    // A quarter turn to the left of `right`.
    const Vec2 up{-right.y, right.x};
    if (!follow) return {right, up, Vec3(particle.position, world.origin.z)};
    return world * Transform{right * unit, up * unit, Vec3(particle.position * unit, 0)};
}

void Particles::Draw(DrawList& list, Color tint) const {
    // A picture at a time, since pictures that take turns cost a draw call each when they lie on different
    // textures; which of two particles lies on top is chance anyway.
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        if (IsListedBefore(picture)) continue;
        for (const Particle& particle : particles_) {
            // `pictures` is public and may have shrunk since the particle was born. Comparing
            // pictures rather than indices draws the particles of a repeated picture together with
            // its first entry.
            if (particle.picture >= pictures.size() || pictures[particle.picture] != pictures[picture])
                continue;
            const float height = particle.size * Lerp(1.0f, endSize, particle.age / particle.lifetime);
            DrawOne(list, particle, height, ColorOf(particle) * tint);
        }
    }
}

void Particles::DrawAhead(DrawList& list) const {
    // Every level of detail, a step of the square root of two, between the largest and the smallest size
    // that a particle takes in its life. Those under a sixteenth of the largest cost little in the frame.
    constexpr int kMostLevelsDown = 8;
    // A particle grows or shrinks steadily from its size to that times `endSize`, so the extremes
    // lie at birth or death.
    const float largest = std::max(size.max, size.max * endSize);
    const float smallest = std::min(size.min, size.min * endSize);
    const Vec3 origin = Owner().WorldTransform().origin;
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        if (IsListedBefore(picture)) continue;
        // Its lifetime is 0, so it must not go through ColorOf; DrawOne reads neither age nor
        // lifetime.
        const Particle born{.position = follow ? Vec2(0) : Vec2(origin), .picture = picture};
        for (int down = 0; down <= kMostLevelsDown; ++down) {
            // For sizes from 1 down to 0.5 this draws 1, about 0.71 and 0.5, and then stops.
            const float height = std::max(largest / std::exp2(0.5f * static_cast<float>(down)), smallest);
            DrawOne(list, born, height, Color::White());
            if (height == smallest) break;
        }
    }
}

bool Particles::IsListedBefore(std::size_t index) const {
    return std::find(pictures.begin(), pictures.begin() + static_cast<std::ptrdiff_t>(index),
                     pictures[index]) != pictures.begin() + static_cast<std::ptrdiff_t>(index);
}

void Particles::DrawOne(DrawList& list, const Particle& particle, float height, Color color) const {
    const Picture& picture = pictures[particle.picture];
    // An `aspect` of 2 makes a particle of height 0.5 one unit wide.
    const float width = height * (aspect > 0 ? aspect : picture.Size().x / picture.Size().y);
    const Vec2 half = Vec2(width, height) / 2.0f;
    list.AddPicture(picture, PlaceOf(particle), {-half, half}, color, additive ? Blend::Add : Blend::Alpha);
}

}  // namespace tumbra
