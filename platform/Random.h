#pragma once

#include <cstdint>
#include <string>

namespace tumbra::platform {

/// A stream of random numbers that is the same on every machine for one seed and stream number.
class Random {
public:
    explicit Random(std::uint64_t seed, std::uint64_t stream = 0);

    /// A whole number from `from` up to but not including `below`; `from` when that range is empty.
    int Int(int from, int below);
    float Float(float from, float to);
    /// A random GUID in lower case, grouped 8-4-4-4-12.
    std::string Guid();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(static_cast<std::size_t>(Int(0, static_cast<int>(list.size()))));
    }

    std::uint64_t Bits();

private:
    std::uint64_t state_;
};

}  // namespace tumbra::platform
