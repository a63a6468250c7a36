/*
 * Loads the player's profile and boosters into the game's shared state on first use, and writes
 * profile changes back through SaveProfile. Missing files are replaced by a new profile and a
 * first set of boosters. Rank unlocks are applied after both are present, and only then does the
 * sync manager hear that the data is ready.
 */
#include "core/state/GameData.h"

#include "boosters/inventory/BoosterManager.h"
#include "core/files/IOManager.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "services/sync/SyncManager.h"

namespace tumbra {
namespace {

constexpr int kCollectorRank = 2;
constexpr int kSmasherRank = 3;
constexpr int kShamanRank = 4;

}  // namespace

GameData& GameData::SingleInstance() {
    return Single<GameData>();
}

void GameData::OnFirstUse() {
    IOManager& files = IOManager::SingleInstance();
    if (auto profile = files.GetUserPref()) {
        CurrentUserPref = std::move(*profile);
    } else {
        CurrentUserPref = {.LevelToLoad = 1, .saveDataId = IdRandom().Guid()};
        // SaveProfile comes back through SingleInstance while this method is still running, so the
        // instance must already be reachable by now.
        SaveProfile();
    }

    if (auto boosters = files.GetGameBooster()) {
        CurrentGameBoosters = std::move(*boosters);
    } else {
        BoosterManager::SingleInstance().FirstLoadBoosterCreate();
    }

    fixUnlocks();
    SyncManager::instance().OnDataInit();
}

BrickFeature* GameData::FindFeature(int brickId) {
    const auto found = CurrentLevelBrickFeatureList.find(brickId);
    return found == CurrentLevelBrickFeatureList.end() ? nullptr : &found->second;
}

void GameData::SetCurrentUserGSName(std::optional<std::string> name) {
    userGSName_ = std::move(name);
    CurrentUserPref.UserGSName = userGSName_;
    SaveProfile();
}

/// Grants in memory what the rank has earned, in case a rank-up never reached the files.
void GameData::fixUnlocks() {
    // The grants add up and none is withdrawn: rank 3 unlocks CleanColor and CleanBoard but leaves
    // ShamanUnlockedInGame as loaded.
    const int rank = CurrentUserPref.ShamanRank;
    if (rank >= kCollectorRank) CurrentGameBoosters.Get(BoosterName::CleanColor).Unlocked = true;
    if (rank >= kSmasherRank) CurrentGameBoosters.Get(BoosterName::CleanBoard).Unlocked = true;
    if (rank >= kShamanRank) CurrentUserPref.ShamanUnlockedInGame = true;
}

}  // namespace tumbra
