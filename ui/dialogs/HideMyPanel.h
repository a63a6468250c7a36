#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// The close button of a simple panel.
class HideMyPanel : public Component {
public:
    static void Describe(Describer& type);
    void PleaseHide();

    Handle<Object> MyPanel;
};

}  // namespace tumbra
