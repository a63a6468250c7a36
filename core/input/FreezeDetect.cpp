/*
 * Checks, when the game regains focus or resumes from a pause, whether the gesture input was left
 * off, and switches it on again. A showing dialog or tutorial canvas is a valid reason for it to
 * be off, so those are ruled out first.
 */
#include "core/input/FreezeDetect.h"

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {
namespace {

bool IsShown(const Handle<Object>& object) {
    return object && object->IsActive();
}

}  // namespace

TUMBRA_COMPONENT(FreezeDetect);

void FreezeDetect::Check() {
    const Handle<Main> main = SingletonManager::Instance().Main();
    if (!main || !FindComponent<FreezeDetect>()) return;
    if (UILoader::Instance().HasDialogShowing()) return;
    if (IsShown(main->CanvasTutorial) || IsShown(main->CanvasTutorialSecondStep)) return;
    // Gestures are already on, so nothing is left to mend.
    if (IsShown(main->gestureInput)) return;
    Log::Info("Should Freeze Game");
    Main::SetGestureInput(true);
}

void FreezeDetect::OnFocus(bool focused) {
    if (focused) Check();
}

void FreezeDetect::OnPause(bool paused) {
    if (!paused) Check();
}

}  // namespace tumbra
