/*
 * Creates pop-ups from templates and keeps those with a `Dialog` on a stack, the newest last.
 * `PushDialog` also lends the back key to the new entry, and each entry carries its own loan.
 * `Dialog::HideAndCleanUp` calls `RemoveDialog`, which gives that loan back and drops the entry.
 */
#include "ui/dialogs/UILoader.h"

#include <algorithm>

#include "core/input/FreezeDetect.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/Template.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

struct CurrentLoader {
    Handle<UILoader> instance;
};

// The object is made inactive and placed first, because activation runs `Dialog::OnEnable`, which
// already starts the show.
Object& Create(const Template& source, Handle<Object> parent) {
    Object& object = Instantiate(source, {.parent = parent, .active = false});
    object.SetLocalScale(Vec3(1));
    object.SetLocalPosition(Vec3(0));
    if (parent) object.SetOffsets(Vec2(0), Vec2(0));
    object.SetActive(true);
    return object;
}

}  // namespace

TUMBRA_COMPONENT(UILoader);

// The remembered canvas comes first, then one found in the scene, and only then a new one from the
// template.
UILoader& UILoader::Instance() {
    Handle<UILoader>& instance = Single<CurrentLoader>().instance;
    if (!instance) instance = FindComponent<UILoader>();
    if (!instance) instance = Instantiate(Template::Load(UIPrefabs::canvasDialogs)).Get<UILoader>();
    return *instance;
}

void UILoader::OnCreate() {
    Single<CurrentLoader>().instance = this;
}

Handle<Object> UILoader::LoadUI(std::string_view path) {
    const std::optional<Template> source = Template::Find(path);
    if (!source) {
        Log::Error("load ui failed , obj load null: {}", path);
        return nullptr;
    }
    Object& object = Create(*source, Owner());
    if (const Handle<Dialog> dialog = object.Find<Dialog>()) {
        // "UIPrefabs/panelInfo" is stored as "panelInfo". A path without a slash is kept whole,
        // since `npos + 1` wraps round to 0. The entry is added after activation, so a dialog is
        // not yet on the stack during its first `Show`.
        dialogStack.push_back({dialog, std::string(path.substr(path.rfind('/') + 1))});
    }
    return object;
}

Handle<Object> UILoader::LoadUIStatic(std::string_view path) {
    if (const std::optional<Template> source = Template::Find(path)) return Create(*source, nullptr);
    Log::Error("load ui static failed , obj load null: {}", path);
    return nullptr;
}

Handle<Object> UILoader::PushDialog(std::string_view dialogPath) {
    const Handle<Object> object = LoadUI(dialogPath);
    if (object) {
        if (const Handle<Dialog> dialog = object->Find<Dialog>())
            LendBackKey(*dialog, [self = Handle(*this)] { self->popDialog(); });
    }
    return object;
}

void UILoader::LendBackKey(const Dialog& dialog, BackButtonAction::Action action) {
    const auto entry =
        std::ranges::find_if(dialogStack, [&](const Entry& any) { return any.dialog.Get() == &dialog; });
    // A dialog that is not stacked has no entry to keep a loan in, so its action becomes a plain
    // override that `RemoveDialog` has no loan to give back for.
    if (entry == dialogStack.end())
        return BackButtonAction::SingleInstance().SetOverrideAction(std::move(action));
    BackButtonAction::SingleInstance().Lend(entry->backKey, std::move(action));
}

// While the top dialog is on its way out, a further press does nothing; it does not reach the
// dialog beneath.
void UILoader::popDialog() {
    if (dialogStack.empty()) return;
    const Handle<Dialog> top = dialogStack.back().dialog;
    if (top && !top->isHiding) top->Hide();
}

bool UILoader::HasDialogShowing() const {
    return std::ranges::any_of(
        dialogStack, [](const Entry& entry) { return entry.dialog && entry.dialog->Owner().IsActive(); });
}

// Drops the given dialog and every entry whose dialog is gone. If the first of three is dead and
// the third leaves, both go and the second stays, so the steps for an empty stack are skipped.
void UILoader::RemoveDialog(const Dialog& dialog) {
    bool backKeyGivenBack = false;
    // One that was destroyed from outside would otherwise keep the back key for good.
    for (auto entry = dialogStack.begin(); entry != dialogStack.end();) {
        if (entry->dialog && entry->dialog.Get() != &dialog) {
            ++entry;
            continue;
        }
        // Noted before `GiveBack` ends the loan.
        backKeyGivenBack |= entry->backKey.has_value();
        BackButtonAction::SingleInstance().GiveBack(entry->backKey);
        entry = dialogStack.erase(entry);
    }
    if (!dialogStack.empty()) return;
    Guarded("UILoader::RemoveDialog", [backKeyGivenBack] {
        // A dialog that was stacked without taking the key sets it itself, and what it leaves is no one's.
        if (!backKeyGivenBack) BackButtonAction::SingleInstance().DeleteOverrideAction();
        FreezeDetect::Check();
    });
}

std::vector<std::string> UILoader::DialogNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : dialogStack) {
        if (entry.dialog) names.push_back(entry.templateName);
    }
    return names;
}

}  // namespace tumbra
