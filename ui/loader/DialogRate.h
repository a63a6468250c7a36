#pragma once

#include <string>
#include <string_view>

#include "ui/dialogs/Dialog.h"

namespace tumbra {

/// Asks for a rating between two games. Every answer reloads the loader, where the waiting game then starts;
/// the back key counts as "not now".
class DialogRate : public Dialog {
public:
    static void Describe(Describer& type);

    void RateClicked();
    void RateNotNow();
    void RateNever();
    void SupportClicked();
    /// Escapes a blank as "%20", never as "+".
    static std::string MyEscapeURL(std::string_view url);

private:
    void OnCreate() override;
    void Leave();
};

}  // namespace tumbra
