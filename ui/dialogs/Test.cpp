#include "engine/base/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/Describer.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

/// A developer's aid that no shipped scene holds: the X key opens the pause menu.
class Test : public Component {
private:
    void OnUpdate() override {
        if (Single<Input>().KeyWentUp('x')) UILoader::Instance().PushDialog(UIPrefabs::panelPauseGame);
    }
};

TUMBRA_COMPONENT(Test);

}  // namespace
}  // namespace tumbra
