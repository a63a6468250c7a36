/*
 * Spins an object by real time, and separately latches a shared flag once the run's first frames
 * have passed.
 */
#include "ui/shape/LoadingSpinner.h"

#include <cmath>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

constexpr int kLoadingFrames = 2;

struct LoadingState {
    bool hidden = false;
};

}  // namespace

TUMBRA_COMPONENT(LoadingSpinner);
TUMBRA_COMPONENT(LoadingHide);

void LoadingSpinner::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("speed", &LoadingSpinner::speed);
}

void LoadingSpinner::OnUpdate() {
    // Wrapping in double before narrowing keeps the angle precise on long runs; 2 seconds at 240
    // gives -120.
    Owner().SetRotation(static_cast<float>(-std::fmod(Time::RealNow() * static_cast<double>(speed), 360.0)));
}

bool LoadingHide::fakeLoadingHided() {
    return Single<LoadingState>().hidden;
}

void LoadingHide::OnUpdate() {
    // Strictly greater, so a frame count of 3 is the lowest that sets it.
    if (Time::FrameCount() > kLoadingFrames) Single<LoadingState>().hidden = true;
}

}  // namespace tumbra
