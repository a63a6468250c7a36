/*
 * Lists the dialogs in the answer to `state`, and adds commands that show a message or a tip. Both
 * run one frame before they answer.
 */
#include "core/SingletonManager.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "tools/drive/Commands.h"
#include "ui/dialogs/DialogInfo.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {
namespace {

// Looking must not create the canvas.
const DriveState kDialogs("dialogs", [](Driver&) {
    const Handle<UILoader> loader = FindComponent<UILoader>();
    return loader ? loader->DialogNames() : std::vector<std::string>{};
});

const DriveCommand kMessage("message TEXT", [](DriveCall& call) {
    DialogInfo::Push(call.arguments[0]);
    call.driver.Step();
});

const DriveCommand kTip("tip TYPE", [](DriveCall& call) {
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    // Checked before use, so that the command answers with this error instead of following an
    // empty handle.
    if (!canvas) throw DriveError("a tip needs the game scene");
    canvas->ShowGameMessageWithImage(call.arguments[0]);
    call.driver.Step();
});

}  // namespace
}  // namespace tumbra
