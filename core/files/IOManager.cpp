#include "core/files/IOManager.h"

#include <algorithm>

#include "core/board/GameLogic.h"
#include "core/files/RecordFile.h"
#include "core/levels/LevelDiff.h"
#include "core/state/GameData.h"
#include "core/tables/TableReader.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "platform/Analytics.h"
#include "platform/Files.h"
#include "services/events/QxAdjust.h"
#include "services/sync/SyncManager.h"

namespace tumbra {
namespace {

using namespace Constants::FileNames;

platform::Files& DataFolder() {
    return Service<platform::Files>();
}

/// The error's text when the action throws. Files fail in the ordinary course of things, so unlike `Guarded`
/// this counts nothing.
std::optional<std::string> ErrorOf(auto&& action) {
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Leaves `record` as it is when there is no such file.
template <class Record>
std::optional<std::string> TryRead(std::string_view path, Record (*decode)(std::string_view),
                                   std::optional<Record>& record) {
    return ErrorOf([&] {
        if (const auto bytes = DataFolder().Read(path)) record = decode(*bytes);
    });
}

void CopyIfPresent(std::string_view from, std::string_view to) {
    if (const auto bytes = DataFolder().Read(from)) DataFolder().Write(to, *bytes);
}

bool ReadsAsProfile(std::string_view bytes) {
    return !ErrorOf([&] { DecodeProfile(bytes); });
}

/// The backup may be the only good copy left, as when a damaged user file could not be restored over, so a
/// user file that does not read as a profile never takes its place.
void BackUpUserFile() {
    const auto bytes = DataFolder().Read(UserPrefFile);
    if (bytes && ReadsAsProfile(*bytes)) DataFolder().Write(UserPrefBackupFile, *bytes);
}

void Delete(std::string_view path) {
    if (const auto error = ErrorOf([&] { DataFolder().Remove(path); })) Log::Error("{}", *error);
}

void SendErrorEvent(const std::string& text) {
    Guarded("error event",
            [&] { Service<platform::Metrics>().ErrorEvent(platform::Metrics::Severity::Error, text); });
}

/// The report must never cost the save.
bool TryUpdateUserData() {
    return !ErrorOf([] { QxAdjust::inst().UpdateUserData(); });
}

/// Nothing when the backup cannot be read either.
std::optional<UserPref> RestoreProfile(const std::string& firstError) {
    Log::Info("Backup file found. Trying to restore from backup");
    Log::Info("Trying to deserialize from backup file");
    std::optional<UserPref> profile;
    // The backup may be the only good copy, and a fresh start soon writes over it, so a read that fails by
    // chance is tried once more.
    auto error = TryRead(UserPrefBackupFile, DecodeProfile, profile);
    if (error) error = TryRead(UserPrefBackupFile, DecodeProfile, profile);
    if (error) {
        Log::Error("Userpref Backup faied. Backup deserialize failed if found. ex:{}", *error);
        return std::nullopt;
    }
    // A good backup is used even when it cannot be copied back, as on a full disk.
    if (const auto error = ErrorOf([] { CopyIfPresent(UserPrefBackupFile, UserPrefFile); }))
        Log::Error("{}", *error);
    Log::Info("Deserialize from backup file succesfull");
    SendErrorEvent("UserPref succesfully restored from backup file. \n" + firstError);
    return profile;
}

UserPref StartAfresh(const std::string& firstError) {
    SendErrorEvent(
        "UserPref restore from backup failed. Deleting and recreating with a fresh start. Exception : \n" +
        firstError);
    Delete(UserPrefFile);
    CurrentProfile() = {.LevelToLoad = 1};
    SaveProfile();
    return CurrentProfile();
}

GameInProgress Snapshot(const GameData& data) {
    return {.CurrentLevelNo = data.CurrentLevel,
            .CurrentScore = data.CurrentScore,
            .BrickIdCounter = data.brickIdCounter,
            .boardMatrix = data.boardMatrix,
            .CurrentLevelBrickFeatureList = SerializeBrickFeature(data.CurrentLevelBrickFeatureList),
            .NextVirtualRowQueue = LevelDiff::Instance().BlockGroupQueue(),
            .RevivalsUsedInThisGame = data.RevivalsUsedInThisGame,
            .presentObject = data.currentPresentLost ? std::nullopt : data.currentPresentObject,
            .activeTheme = data.CurrentUserPref.CurrentActiveTheme,
            .ShamanSkillCurrentProgress = data.ShamanCurrentSkillProgress,
            .NumberOfCurrentSuggestion = data.NumberOfCurrentSuggestion};
}

const BoosterStaticItem& TuningOf(BoosterName name, const BoosterStatic& table) {
    const auto& items = table.BoosterStaticItem;
    const auto found = std::ranges::find(items, NameOf(name), &BoosterStaticItem::Name);
    if (found == items.end())
        throw std::runtime_error(fmt::format("the booster table lacks {}", NameOf(name)));
    return *found;
}

}  // namespace

IOManager& IOManager::SingleInstance() {
    return Single<IOManager>();
}

std::optional<UserPref> IOManager::GetUserPref() {
    std::optional<UserPref> profile;
    const auto error = TryRead(UserPrefFile, DecodeProfile, profile);
    if (!error) {
        if (!profile) Log::Info("UserPref File not found..");
        return profile;
    }

    SendErrorEvent("UserPref Deserialize ERROR!! Trying to recover from fallback file \n" + *error);
    Log::Error("Error occured on userPref Deserialize. Fallback to backup file... \n{}", *error);
    if (!DataFolder().Exists(UserPrefBackupFile)) return std::nullopt;
    profile = RestoreProfile(*error);
    return profile ? *profile : StartAfresh(*error);
}

bool IOManager::SaveUserPref(const UserPref& userPref, bool important) {
    ++GameData::SingleInstance().saveCount;
    SyncManager::instance().OnDataSave(important);
    const auto error = ErrorOf([&] {
        BackUpUserFile();
        DataFolder().Write(UserPrefFile, EncodeRecord(userPref));
    });
    if (error) {
        Log::Error("Error in SaveUserPref ex: {}", *error);
        SendErrorEvent("UserPref Save Serialize ERROR!! ex: " + *error);
    }
    TryUpdateUserData();
    return !error;
}

std::optional<GameBoosters> IOManager::GetGameBooster() {
    std::optional<GameBoosters> boosters;
    if (const auto error = TryRead(BoosterFile, DecodeBoosters, boosters)) {
        Log::Error("The booster file is unreadable: {}", *error);
        Delete(BoosterFile);
    }
    if (boosters) RefreshGameBoosterStaticData(*boosters);
    return boosters;
}

bool IOManager::SaveGameBooster(const GameBoosters& gameBooster, bool important) {
    SyncManager::instance().OnDataSave(important);
    const auto error = ErrorOf([&] { DataFolder().Write(BoosterFile, EncodeRecord(gameBooster)); });
    if (error) Log::Error("Error in SaveGameBooster ex: {}", *error);
    if (!TryUpdateUserData()) TryUpdateUserData();
    return !error;
}

bool IOManager::SaveGameProgress() {
    if (GameLogic::SingleInstance().levelOver.has_value()) return false;
    GameData& data = GameData::SingleInstance();
    const GameInProgress game = Snapshot(data);
    data.brickIdCounter_LastSave = game.BrickIdCounter;
    const auto error = ErrorOf([&] { DataFolder().Write(GameInProgressFile, EncodeRecord(game)); });
    if (error) Log::Error("{}", *error);
    UpdateHighScore();
    return !error;
}

std::optional<GameInProgress> IOManager::LoadGameInProgress() {
    std::optional<GameInProgress> game;
    if (const auto error = TryRead(GameInProgressFile, DecodeGame, game)) {
        Log::Error(" Excepion in reading gamedata:    {}", *error);
    }
    return game;
}

void IOManager::ResetGameInProgress() {
    Delete(GameInProgressFile);
}

void IOManager::UpdateHighScore() {
    using namespace Constants::StoredSettingKey;
    // Only the Play best waits here for the home screen; the other modes store theirs when the game ends.
    if (GameData::SingleInstance().GameMode != GameModeEnum::Normal) return;
    const int score = GameData::SingleInstance().CurrentScore;
    const UserPref& profile = CurrentProfile();
    if (score <= (profile.IsWinter() ? profile.UserHighScore_Winter : profile.UserHighScore)) return;
    StoredSettings::SetInt(profile.IsWinter() ? TempHighScore_Winter : TempHighScore_Classic, score);
}

std::optional<Levels> IOManager::GetLevels() {
    return ReadLevels(LevelDataFile);
}

std::optional<ChLevels> IOManager::GetChLevels() {
    return ReadChLevels(ChLevelDataFile);
}

GameBoosters& IOManager::RefreshGameBoosterStaticData(GameBoosters& gameBoosters) {
    std::optional<BoosterStatic> table;
    if (const auto error = ErrorOf([&] { table = ReadBoosterStatic(BoosterStaticFile); })) {
        Log::Error("RefreshGameBoosterStaticData read error ex: \n{}", *error);
    }
    if (!table) return gameBoosters;

    // A faulty table is no reason to drop sound boosters, nor to stop the start that asked for it.
    GameBoosters tuned = gameBoosters;
    const auto error = ErrorOf([&] {
        for (const BoosterName name : EnumTableOf(BoosterName{}).values) {
            const BoosterStaticItem& tuning = TuningOf(name, *table);
            Booster& booster = tuned.Get(name);
            booster.RefreshCost = tuning.RefreshCost;
            booster.RefreshSeconds = tuning.RefreshSeconds;
        }
    });
    if (error) {
        Log::Error("RefreshGameBoosterStaticData ex: {}", *error);
        return gameBoosters;
    }
    return gameBoosters = tuned;
}

}  // namespace tumbra
