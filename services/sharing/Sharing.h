#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace tumbra {

/// Stands behind the share button of the game-over page.
class Sharing : public Component {
public:
    static void Describe(Describer& type);

    /// Counts the wish to share; nothing leaves the game.
    static void Share_Clicked();

    /// Saves the page's "pnlGameOverTop", without the share button, as "savedShare.png" in the data folder.
    Routine PostScreenshot2();
    void ShowShareAgain(float delay);

    Handle<Object> btnShareToHide;
};

}  // namespace tumbra
