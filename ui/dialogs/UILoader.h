#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/dialogs/BackButtonAction.h"

namespace tumbra {

class Dialog;

/// The pop-up canvas of the loaded scene, with its stack of dialogs.
class UILoader : public Component {
public:
    /// The scene's canvas, made on first use.
    static UILoader& Instance();

    /// Makes the template on the canvas, over the others, and stacks its dialog, which is already showing
    /// itself when this returns. A missing template is logged and gives nothing.
    Handle<Object> LoadUI(std::string_view path);
    /// Makes the template as a free object, outside the canvas and the stack.
    static Handle<Object> LoadUIStatic(std::string_view path);
    /// `LoadUI`, and the back key then hides the top dialog. Once the pushed dialogs have left, it does again
    /// what it did before the first of them came.
    Handle<Object> PushDialog(std::string_view dialogPath);
    /// Gives the back key to `action` for as long as the stacked `dialog` stays.
    void LendBackKey(const Dialog& dialog, BackButtonAction::Action action);

    /// Hides the top dialog, unless it is already leaving.
    void popDialog();
    /// A dialog that is leaving still counts; one whose own object is switched off does not.
    bool HasDialogShowing() const;
    void RemoveDialog(const Dialog& dialog);

    /// The stacked dialogs' templates without their folder, from the bottom up.
    std::vector<std::string> DialogNames() const;

private:
    struct Entry {
        Handle<Dialog> dialog;
        std::string templateName;
        /// The back key, while this dialog holds it.
        std::optional<BackButtonAction::Loan> backKey;
    };

    void OnCreate() override;

    std::vector<Entry> dialogStack;
};

}  // namespace tumbra
