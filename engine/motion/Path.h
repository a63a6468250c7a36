#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace tumbra {

/// A smooth curve through a list of points, measured so that it can be travelled at constant speed.
class Path {
public:
    /// Needs at least one point.
    explicit Path(std::vector<Vec3> points);

    /// The point after that share of the length; exactly the ends from 0 down and from 1 up.
    Vec3 At(float share) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;  ///< From the start to each sample.
};

}  // namespace tumbra
