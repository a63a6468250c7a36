#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Turns a row of an icon and a label round while the language reads from right to left, where a reader
/// looks for the icon first on the right: each child stands as far from the right as it stood from the
/// left, and a text held to one side goes to the other. The pictures themselves stay unturned.
class RightToLeftRow : public Component {
public:
    static void Describe(Describer& type);

private:
    void OnStart() override;
    void FollowLanguage();
    void TurnChildrenRound();

    bool turned_ = false;
};

}  // namespace tumbra
