/*
 * Takes debug screenshots and forces new rows from two scene buttons. A press on the first hides
 * that button, plans its return and writes the captured screen as a PNG; the second goes straight
 * to the game engine.
 */
#include "services/sharing/TakeScreenshot.h"

#include <fmt/format.h>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/render/Frame.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "platform/Files.h"

namespace tumbra {
namespace {

constexpr float kHiddenSeconds = 0.5f;

}  // namespace

TUMBRA_COMPONENT(TakeScreenshot);

void TakeScreenshot::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("Button_ScreenShot", &TakeScreenshot::Button_ScreenShot);
    type.Message("btn_TakeScreenShot", &TakeScreenshot::btn_TakeScreenShot)
        .Message("CreateNewRow", &TakeScreenshot::CreateNewRow);
}

void TakeScreenshot::OnCreate() {
    // In other builds the object goes away during creation, before its buttons can be used.
    if (!App::IsDevelopmentBuild()) Owner().DestroyNow();
}

void TakeScreenshot::btn_TakeScreenShot() {
    Button_ScreenShot->SetActive(false);
    CallAfter(kHiddenSeconds, [this] { Button_ScreenShot->SetActive(true); });
    const auto [year, month, day, hour, minute, second] = ToCivil(Time::LocalDate());
    // Zero padding keeps the names in order of time: 5 March 2025, 09:07:03 gives
    // "20250305090703.png". Two pictures within one second share a name.
    Service<platform::Files>().Write(
        fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}.png", year, month, day, hour, minute, second),
        CaptureScreenPng());
}

void TakeScreenshot::CreateNewRow() {
    SingletonManager::Instance().Main()->gameEngine.value().CreateRowWithNextRow(true);
}

}  // namespace tumbra
