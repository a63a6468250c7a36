/*
 * Records in the profile that the shaman is unlocked and, in a game that finds him unlocked,
 * creates him as a child of the board monster.
 */
#include "progression/shaman/CharacterManager.h"

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/UserPref.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"
#include "progression/shaman/ShamanRanking.h"
#include "services/events/GameLog.h"

namespace tumbra {
namespace {

// In the monster's units. He stands behind its head and leans over it.
constexpr Vec3 kSeat{0, 10.8f, 1.1f};
constexpr Vec3 kSeatedScale{0.45f, 0.45f, 1};

}  // namespace

CharacterManager& CharacterManager::SingleInstance() {
    return Single<CharacterManager>();
}

void CharacterManager::UnlockCharacter() {
    CurrentProfile().ShamanUnlockedInGame = true;
    SaveProfile(true);
    GameLog::SingleInstance().LogShamanUnlocked();
}

void CharacterManager::LoadCharacterInGame() {
    if (!CurrentProfile().ShamanUnlockedInGame) return;
    const Handle<Main> main = SingletonManager::Instance().Main();
    Object& shaman = Instantiate(main->shamanPrefabOnGame, {.parent = main->BoardMonster});
    // Relative to the monster, his parent, so he moves with it.
    shaman.SetLocalPosition(kSeat);
    shaman.Get<ShamanRanking>().SetForGame();
    // `SetForGame` sets a scale of 0.5 itself, so this must come after it to leave him at 0.45.
    shaman.SetLocalScale(kSeatedScale);
}

}  // namespace tumbra
