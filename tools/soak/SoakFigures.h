#pragma once

#include <string>

namespace tumbra {

/// One line with the memory of the process and the objects, routines, timed calls and tweens that the run
/// holds now; what stays level over many games leaks nothing.
std::string DescribeFigures();

}  // namespace tumbra
