#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// The two debug buttons of the game scene. Its object stays only in a development build.
class TakeScreenshot : public Component {
public:
    static void Describe(Describer& type);

    /// Saves the screen in the data folder, named after the local time: "20250310120000.png".
    void btn_TakeScreenShot();
    /// Raises the next row at once.
    static void CreateNewRow();

    Handle<Object> Button_ScreenShot;

private:
    void OnCreate() override;
};

}  // namespace tumbra
