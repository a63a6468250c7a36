// The commands that set the player's surroundings.

#include "engine/base/Registry.h"
#include "platform/sandbox/Sandbox.h"
#include "tools/drive/Commands.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {
namespace {

const DriveCommand kSandbox("sandbox KEY VALUE", [](DriveCall& call) {
    Service<platform::Sandbox>().Set(call.arguments[0], call.arguments[1]);
});

const DriveCommand kLanguage("language NAME", [](DriveCall& call) {
    LocalizationService& service = LocalizationService::Instance();
    service.ChangeLocalization(call.arguments[0]);
    call.answer["language"] = service.Localization();
    // The choice reaches the disk with the end of a frame.
    call.driver.Step();
});

}  // namespace
}  // namespace tumbra
