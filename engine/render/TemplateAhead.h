#pragma once

#include <functional>

#include "engine/base/Handle.h"
#include "engine/data/Template.h"

namespace tumbra {

class Object;

/// Has the art of a template's graphics made ahead and held for `owner`, as `RasterBatch::DrawAhead` does,
/// at the sizes that a copy placed by `placement` and set up by `prepare` would show it once switched on.
/// When the drawing is gathered, such a copy is made, inactive, and destroyed at once: its components' hooks
/// do not run, and `prepare` must change nothing outside the copy.
void MakeAhead(Lifetime owner, const Template& source, const Placement& placement,
               std::function<void(Object&)> prepare = {});

}  // namespace tumbra
