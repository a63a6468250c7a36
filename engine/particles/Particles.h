#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace tumbra {

/// The bounds of a random number; a single number stands for itself.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

void ParseField(std::string_view text, const FieldContext& context, Range& value);

/// Emits and draws small pictures. It starts afresh whenever it is switched on, and reads its fields only
/// when it emits, so its creator may still change them. Sizes and speeds are world units.
class Particles : public Graphic {
public:
    /// No more than this many live at once.
    static constexpr std::size_t kMostParticles = 1000;

    static void Describe(Describer& type);
    void Draw(DrawList& list, Color tint) const override;
    /// Each picture at every level of detail that a particle takes between birth and death, where the
    /// emission starts.
    void DrawAhead(DrawList& list) const override;

    /// Starts the emission from its beginning.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    std::size_t Count() const { return particles_.size(); }

    std::vector<Picture> pictures;
    std::vector<Color> colors;  ///< White when empty.
    Color endColor;             ///< Multiplies a particle's colour at the end of its life.
    bool additive = false;

    float duration = 1;
    float delay = 0;
    bool looping = false;
    float rate = 0;  ///< Particles a second.
    int burst = 0;   ///< Particles at the start of each round.

    Range lifetime = 1;
    Range size = 0.3f;  ///< The height.
    Range speed;
    Range direction{0, 360};  ///< Degrees, turned with the object; 90 is up.
    Range rotation;
    Range spin;
    float endSize = 1;           ///< A factor.
    float aspect = 0;            ///< Width over height; 0 for the picture's own.
    bool alignToMotion = false;  ///< The picture's right side leads.

    Vec2 area{0};  ///< The size of the box where particles are born, in the object's units.
    Vec2 gravity{0};
    float drag = 0;
    float fadeIn = 0;  ///< Shares of the life.
    float fadeOut = 0;

    bool follow = false;  ///< Particles move, turn and scale with the object.
    float unit = 1;       ///< With `follow`: the object's units to one unit of size or speed.
    bool destroyWhenDone = false;

private:
    /// In the world, or with `follow` in the object's space divided by `unit`.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
        std::size_t picture;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void Move(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    Particle NewParticle() const;
    Color ColorOf(const Particle& particle) const;
    void DrawOne(DrawList& list, const Particle& particle, float height, Color color) const;
    /// Whether the picture at that index is also listed at a lower one, as a picture listed twice to be
    /// drawn more often.
    bool IsListedBefore(std::size_t index) const;
    Transform PlaceOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    float time_ = 0;  ///< Since `Play`, less the rounds that are over.
    float owed_ = 0;  ///< The fraction of a particle that `rate` has not yet emitted.
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace tumbra
