#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class SkinSelectButton;

/// Winter plays with the first skin: entering it keeps the player's skin aside, and leaving brings it back.
class SkinThemeHandler : public Component {
public:
    static void Describe(Describer& type);

    /// The first handler of the run; a second copy destroys itself.
    static Handle<SkinThemeHandler> instance();

    /// After every change of theme.
    void DoSkinSetting();

    Handle<tumbra::SkinSelectButton> SkinSelectButton;

private:
    void OnCreate() override;
};

/// Outside winter, makes the two skin fields agree again: a skin kept aside comes back, else the worn one
/// is kept. True when something changed, which the caller saves.
bool RestoreSkinAfterWinter();

}  // namespace tumbra
