/*
 * Pushes a message dialog through `UILoader` and fills in its text, while `Show` ties the gesture
 * input to the end of the show and of the hide.
 */
#include "ui/dialogs/DialogInfo.h"

#include "core/play/Main.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {

TUMBRA_COMPONENT(DialogInfo);

void DialogInfo::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("textInfo", &DialogInfo::textInfo);
}

DialogInfo& DialogInfo::Push(std::string text) {
    // The dialog has run `Show` by the time the push returns, so actions that the opener sets on
    // the result replace those set there.
    DialogInfo& dialog = UILoader::Instance().PushDialog(UIPrefabs::panelInfo)->Get<DialogInfo>();
    dialog.SetText(std::move(text));
    return dialog;
}

void DialogInfo::Show() {
    Dialog::Show();
    // Each show replaces both lists, so actions added before it are lost.
    SetOnStartEndAction([] { Main::SetGestureInput(false); });
    SetOnHideCompleteAction([] { Main::SetGestureInput(true); });
}

void DialogInfo::SetText(std::string text) {
    if (textInfo) textInfo->text = std::move(text);
}

}  // namespace tumbra
