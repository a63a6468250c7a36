#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Text;

/// A plain message. In a game it switches the drag input off while it is up, unless its opener replaces the
/// show-end or hide-end action.
class DialogInfo : public Dialog {
public:
    static void Describe(Describer& type);

    /// Pushes `UIPrefabs::panelInfo` with this text.
    static DialogInfo& Push(std::string text);

    void Show() override;
    void SetText(std::string text);

    Handle<Text> textInfo;
};

}  // namespace tumbra
