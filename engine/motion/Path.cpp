/*
 * Samples a spline through the points once, with the running length at each sample, and then finds
 * a place by length instead of by spline parameter.
 */
#include "engine/motion/Path.h"

#include <algorithm>

namespace tumbra {
namespace {

constexpr int kSamplesPerLeg = 16;

/// The Catmull-Rom spline between `b` and `c`.
Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Path::Path(std::vector<Vec3> points) : samples_{points.at(0)}, distances_{0} {
    // Repeats in a row go, so that no leg starts and ends at the same point.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const std::size_t last = points.size() - 1;
    for (std::size_t leg = 0; leg < last; ++leg) {
        // The first and last legs lack a neighbour and use their own end point twice.
        const Vec3 before = points[leg == 0 ? 0 : leg - 1];
        const Vec3 after = points[std::min(leg + 2, last)];
        for (int i = 1; i <= kSamplesPerLeg; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerLeg;
            const Vec3 sample = Spline(before, points[leg], points[leg + 1], after, t);
            distances_.push_back(distances_.back() + glm::distance(samples_.back(), sample));
            samples_.push_back(sample);
        }
    }
    samples_.back() = points.back();
}

Vec3 Path::At(float share) const {
    const float distance = std::max(share, 0.0f) * distances_.back();
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    // A path of a single point, or a share of 1 and up, ends here.
    if (next == samples_.size()) return samples_.back();
    // Lengths 0, 1, 3 and a distance of 2 give next = 2 and t = 0.5.
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(samples_[next - 1], samples_[next], t);
}

}  // namespace tumbra
