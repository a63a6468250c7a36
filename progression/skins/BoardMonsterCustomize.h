#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Dresses the board monster and the next row's marks in the current skin.
class BoardMonsterCustomize : public Component {
private:
    /// A scene is drawn once before it starts.
    void OnCreate() override { OnSkinChanged(); }
    void OnStart() override;
    void OnSkinChanged();
};

}  // namespace tumbra
