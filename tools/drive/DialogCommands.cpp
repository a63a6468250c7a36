#include "engine/scene/Scene.h"
#include "tools/drive/Commands.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {
namespace {

// Looking must not create the canvas.
const DriveState kDialogs("dialogs", [](Driver&) {
    const Handle<UILoader> loader = FindComponent<UILoader>();
    return loader ? loader->DialogNames() : std::vector<std::string>{};
});

}  // namespace
}  // namespace tumbra
