#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Object;
class Text;

/// The piggy bank's bar from empty to full, with the marks of the offer and of the brim.
class PiggyBankProgress : public Component {
public:
    static void Describe(Describer& type);

    void UpdateProgressBar();

    // Found at start as the children of these names.
    Handle<Object> imgGemMid;
    Handle<Text> txtGemMid;
    Handle<Object> imgGemRight;
    Handle<Text> txtGemRight;
    Handle<Object> imgProgressBar;
    Handle<Object> imgProgressBarBack;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace tumbra
