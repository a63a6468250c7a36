/*
 * Hands the frame rate to the engine once on enabling, then switches itself off, having no
 * per-frame work.
 */
#include "core/play/MaxFPS.h"

#include "engine/Run.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(MaxFPS);

void MaxFPS::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("maxFPS", &MaxFPS::maxFPS);
}

void MaxFPS::OnEnable() {
    Time::SetTargetFrameRate(maxFPS);
    SetEnabled(false);
}

}  // namespace tumbra
