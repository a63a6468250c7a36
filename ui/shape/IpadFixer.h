#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Widens the two themes' backgrounds on a wide screen.
class IpadFixer : public Component {
public:
    static void Describe(Describer& type);

    Handle<Object> BackgroundNormalTheme;
    Handle<Object> WinterTheme;
    bool iPad = false;

private:
    void OnStart() override;
};

}  // namespace tumbra
