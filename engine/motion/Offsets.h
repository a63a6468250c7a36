#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace tumbra {

class Object;

/// A passing change of an object's place.
struct Offset {
    Vec3 move{0};     ///< Added to the position, in the parent's units.
    float turn = 0;   ///< Added to the rotation.
    Vec3 stretch{1};  ///< Multiplies the scale.
    Vec3 grow{0};     ///< Added to the scale.

    bool operator==(const Offset&) const = default;
};

/// Shakes, punches, clips and sways never own an object's place: they lay an offset over it for one frame.
/// All offsets are lifted before the tweens step, by putting the remembered numbers back, so any mixture of
/// them may overlap or be cut short and the object still returns exactly to where it rests.
class Offsets {
public:
    void Lay(Object& object, const Offset& offset);
    /// A number that somebody has set since the offset was laid stays as it was set.
    void LiftAll();

private:
    struct Pose {
        Vec3 position{0};
        Vec3 scale{1};
        float rotation = 0;
    };
    struct Laid {
        Handle<Object> object;
        Pose rest;
        Pose shown;
    };

    std::vector<Laid> laid_;
};

}  // namespace tumbra
