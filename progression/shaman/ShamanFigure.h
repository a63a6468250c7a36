#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// What the shaman and his winter variant share: eyes that blink now and then.
class ShamanFigure : public Component {
public:
    static void Describe(Describer& type);

    /// The face behind them has its eyes shut.
    Handle<Object> leftEye, rightEye;

protected:
    void StartWinking(float firstDelay);

private:
    void WinkDecide();
    void Wink();
    void ShowEyes(bool open);
};

}  // namespace tumbra
