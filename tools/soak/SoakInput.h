#pragma once

#include <string>

#include "platform/Random.h"

namespace tumbra {

/// The next thing that a restless player does, as a line of the driver's command language: mostly drags and
/// taps on whatever a tap reaches now, and now and then back, a wait, a language, a later day, a sandbox
/// switch or a relaunch.
std::string NextInput(platform::Random& random);

}  // namespace tumbra
