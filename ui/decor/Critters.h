#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Blinks at uneven intervals by hiding the open eyes; the shut ones are painted below them.
class FoxObject : public Component {
public:
    static void Describe(Describer& type);

    Handle<Object> leftEye, rightEye;

private:
    void OnStart() override;
    void WinkDecide();
    void ShowEyes(bool shown);
};

/// Has the `ClipPlayer` beside it play the little monster's antics, again and again.
class LittleMonsterObject : public Component {
private:
    void OnStart() override;
};

}  // namespace tumbra
