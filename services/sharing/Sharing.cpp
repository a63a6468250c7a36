/*
 * Logs a press of the share button as an analytics event and, in a separate routine, saves a
 * picture of the game-over panel. `Share_Clicked` does not start that routine itself.
 */
#include "services/sharing/Sharing.h"

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/render/Frame.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "platform/Analytics.h"
#include "platform/Files.h"

namespace tumbra {
namespace {

constexpr float kHiddenSeconds = 5;

}  // namespace

TUMBRA_COMPONENT(Sharing);

void Sharing::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("btnShareToHide", &Sharing::btnShareToHide);
    type.Message("Share_Clicked", &Sharing::Share_Clicked);
}

void Sharing::Share_Clicked() {
    Log::Info("!!Share Clicked");
    Service<platform::Analytics>().CustomEvent("Scoreshared", {{"shared", true}});
}

Routine Sharing::PostScreenshot2() {
    btnShareToHide->SetActive(false);
    // The button is still in the picture until a frame has been drawn without it, so the capture
    // waits for the end of this one.
    co_await EndOfFrame();
    // First, so that the button comes back even when the file cannot be written.
    ShowShareAgain(kHiddenSeconds);
    const std::string png = CaptureAreaPng(FindObject("pnlGameOverTop")->WorldRect());
    Service<platform::Files>().Write("/savedShare.png", png);
}

void Sharing::ShowShareAgain(float delay) {
    // Returns at once and shows the button later, so the capture that follows this call still goes
    // without it.
    CallAfter(delay, [this] { btnShareToHide->SetActive(true); });
}

}  // namespace tumbra
