// The commands that show and change what the player owns.

#include "boosters/inventory/BoosterManager.h"
#include "core/SingletonManager.h"
#include "core/files/RecordJson.h"
#include "core/state/GameData.h"
#include "progression/skins/SkinManager.h"
#include "tools/drive/Commands.h"

namespace tumbra {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSkinField = "selectedSkinIndex";

// Wraps the value in an object with that one field: `profile selectedSkinIndex 3` applies
// {"selectedSkinIndex": 3}. The value must be JSON, so a string needs its quotes. Text that does
// not parse throws before the profile is touched.
const DriveCommand kProfile("profile FIELD JSON", [](DriveCall& call) {
    Json change;
    change[call.arguments[0]] = Json::parse(call.arguments[1]);
    ApplyJson(CurrentProfile(), change);
    SaveProfile();
    // As the skin picker does: a new choice of skin is put on at once.
    if (call.arguments[0] == kSkinField) SingletonManager::Instance().SkinManager().ChangeSkin();
});

const DriveCommand kBooster("booster NAME COUNT", [](DriveCall& call) {
    const auto name = ParseEnum<BoosterName>(call.arguments[0]);
    if (!name) throw DriveError("the boosters are " + std::string(EnumTableOf(BoosterName{}).names));
    const int count = call.Int(1);
    // The name and the count are both checked before the first change, so a refused command leaves
    // the boosters as they were.
    if (count < 0) throw DriveError("a count cannot be negative");

    GameData& data = GameData::SingleInstance();
    // Sets the count and does not add to it. The event below may be absent, hence its test.
    data.CurrentGameBoosters.Get(*name).Count = count;
    BoosterManager::SingleInstance().UnlockBooster(*name);
    if (data.checkInGameBoosterRefreshTime) data.checkInGameBoosterRefreshTime->Trigger();
});

const DriveState kProfileState("profile", [](Driver&) { return ToJson(CurrentProfile()); });
const DriveState kBoostersState("boosters", [](Driver&) {
    return ToJson(GameData::SingleInstance().CurrentGameBoosters).at("BoosterList");
});

}  // namespace
}  // namespace tumbra
