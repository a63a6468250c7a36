#pragma once

#include <deque>

namespace tumbra {

/// One reward of a rank-up, which the chest presents on a card of its own.
enum class CongratulationKind { Charger = 1, Collector, Smasher, Shaman, Mask, GemGift, Winter };

/// First in, first out.
using CongratulationQueue = std::deque<CongratulationKind>;

/// The rank that opens the winter theme.
inline constexpr int kWinterRank = 15;

}  // namespace tumbra
