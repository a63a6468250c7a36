#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace tumbra {

/// The home screen's choice of language. The button of a language is the child "btn<Language>" of the card.
class DialogLanguage : public Dialog {
public:
    static void Describe(Describer& type);
    static void Choose(const std::string& language);

private:
    void OnCreate() override;
};

}  // namespace tumbra
