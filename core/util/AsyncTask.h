#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Keeps its object across scene changes.
class AsyncTask : public Component {
private:
    void OnCreate() override;
};

}  // namespace tumbra
