#include "progression/shaman/ShamanFigure.h"

#include "engine/Run.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

constexpr float kWinkInterval = 0.9f;
constexpr float kWinkSeconds = 0.15f;
constexpr int kTurnsPerWink = 3;

}  // namespace

void ShamanFigure::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("leftEye", &ShamanFigure::leftEye).Field("rightEye", &ShamanFigure::rightEye);
}

void ShamanFigure::StartWinking(float firstDelay) {
    CallEvery(firstDelay, kWinkInterval, [this] { WinkDecide(); });
}

void ShamanFigure::WinkDecide() {
    if (IsActiveAndEnabled() && DecorRandom().Int(0, kTurnsPerWink) == 0) Wink();
}

// A timed call outlasts being switched off, which would end a routine with the eyes still shut.
void ShamanFigure::Wink() {
    ShowEyes(false);
    CallAfter(kWinkSeconds, [this] { ShowEyes(true); });
}

void ShamanFigure::ShowEyes(bool open) {
    leftEye->SetActive(open);
    rightEye->SetActive(open);
}

}  // namespace tumbra
