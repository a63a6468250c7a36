/*
 * Fills the shared game state for a fresh, resumed or next level and decides when the score takes
 * the player up a level. GetLevelItemToLoad reads the level table and picks a level, and
 * LoadLevelData puts that level with its colours, bricks and start rows into GameData.
 * CheckLevelUp compares the score with the level's target and loads the next level. LoadSavedGame
 * copies a stored game into the same state, along with its queue of coming rows. The class itself
 * keeps the score that ended the level before, which it stamps on the levels it hands out.
 */
#include "core/levels/LevelManager.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/files/IOManager.h"
#include "core/levels/LevelDiff.h"
#include "core/levels/LevelTable.h"
#include "core/play/Main.h"
#include "core/score/ScoreManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "hud/GUIManager.h"
#include "platform/Analytics.h"
#include "platform/Files.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

GameData& Data() {
    return GameData::SingleInstance();
}

void WriteHeader() {
    const GameData& data = Data();
    GUIManager& gui = GUIManager::SingleInstance();
    // A challenge takes the header whatever the mode. A negative score to beat counts as no
    // challenge, while 0 is still a real one.
    if (data.CurrentChallengeData && data.CurrentChallengeData->scoreToBeat >= 0) {
        gui.WriteChallengedScoreToGamePlayGUI(data.CurrentChallengeData->scoreToBeat);
    } else if (data.GameMode == GameModeEnum::Normal) {
        gui.WriteHighScoreToGamePlayGUI(ScoreManager::SingleInstance().GetHighScoreOfTheme());
    } else if (data.GameMode == GameModeEnum::TimeBased) {
        gui.WriteTimeRemaningToGUI(Constants::GamePlayTimeForTimeMode);
    }
}

/// What a scene's start and a reset both begin afresh.
void ClearBoardState(GameData& data) {
    data.boardMatrix = {};
    data.CurrentLevelBrickFeatureList.clear();
    // Ids start again with the next game, so a brick left thawing must not thaw its namesake there.
    GameLogic::SingleInstance().frozenBlockIdQueue.clear();
    data.DangerZoneList.clear();
    data.DangerZoneAnimationList.clear();
    data.BoardAlarmActive = false;
    data.lastRewardAdWatchedTime_PiggyBank = Time::LocalDate();
}

void ClearLevel(GameData& data) {
    data.CurrentLevelItem = {};
    data.CurrentLevelBrickSet.clear();
    data.CurrentLevelTargetItemList.clear();
    data.TargetMoves = 0;
}

void ClearProgress(GameData& data) {
    data.CurrentScore = 0;
    data.CurrentBonusMultiplier = 0;
    data.brickIdCounter = 0;
    data.GameOverActive = false;
    data.CurrentGameExtraTimeGiven = false;
    data.CurrentGameExtraRevivalPresented = false;
    data.RevivalsUsedInThisGame = 0;
    data.ShamanPowerActive = false;
    data.ShamanCurrentSkillProgress = 0;
    data.NumberOfCurrentSuggestion = 0;
    data.UsedBoosterCountInSession = 0;
    data.currentPresentObject.reset();
    data.currentPresentLost = false;
}

const LevelItem* FindStartingLevel(const GameData& data) {
    if (data.TutorialMode) return FindTutorialLevel(data.LevelItems);
    // A level number already set in the game data wins over the one stored in the profile.
    return FindLevel(data.LevelItems,
                     data.CurrentLevel > 0 ? data.CurrentLevel : data.CurrentUserPref.LevelToLoad);
}

const LevelItem* FindNextLevel(const GameData& data) {
    return FindLevel(data.LevelItems, data.CurrentLevelItem.LevelNo + 1);
}

void CreateStartRows(const std::vector<BrickLine>& lines) {
    int row = 0;
    // The setup lists its rows from the top down, while rows are created from 0 up. Of three
    // lines, the third becomes row 0 and the first becomes row 2.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::vector<std::string_view> tokens = Split(line->IndexValues, ',');
        SingletonManager::Instance().Main()->gameEngine->CreateRow({tokens.begin(), tokens.end()}, row++);
    }
}

void ReportLevelUp(int levelNo) {
    Service<platform::Analytics>().CustomEvent("Level Up", {{"LevelNo", levelNo}});
    QxAdjust::inst().LogAchievedLevelEvent(QxAdjust::LevelType::IN_GAME_LEVEL, levelNo);
}

void EnsureProfileFile() {
    // An existing profile is left alone; only a missing one is created, set to begin at level 1.
    if (Service<platform::Files>().Exists(Constants::FileNames::UserPrefFile)) return;
    IOManager::SingleInstance().SaveUserPref({.LevelToLoad = 1}, false);
}

}  // namespace

LevelManager& LevelManager::SingleInstance() {
    return Single<LevelManager>();
}

void LevelManager::LoadScene() {
    // Only the board is cleared here. Score, level and the other progress stay, unlike in
    // ResetScene.
    ClearBoardState(Data());
    WriteHeader();
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
}

void LevelManager::ResetScene() {
    Log::Info("Reset Scene Called");
    GameData& data = Data();
    // This empties CurrentLevelItem but leaves CurrentLevel, so a later GetLevelItemToLoad starts
    // from that number. The colour table also survives.
    ClearLevel(data);
    ClearProgress(data);
    ClearBoardState(data);
    data.CurrentGameId = IdRandom().Guid();

    GameLogic::SingleInstance().levelOver.reset();
    GameLogic::SingleInstance().isRevival.reset();
    AnimTimingManager::SingleInstance().resetAnimList();
    DestroyBrickObjects();
}

LevelItem LevelManager::GetLevelItemToLoad() {
    // A table that can't be read goes on as an empty one, and CheckLevelTable gets it before it is
    // stored.
    Levels table = IOManager::SingleInstance().GetLevels().value_or(Levels{});
    CheckLevelTable(table);
    Data().LevelItems = std::move(table);
    // The new table must be stored before this call, which may look up the level below in it.
    // HandOut comes last because it stamps the score found here on its copy.
    UpdatePreviousLevelUpScore();
    return HandOut(FindStartingLevel(Data()));
}

void LevelManager::UpdatePreviousLevelUpScore() {
    const GameData& data = Data();
    const LevelItem& current = data.CurrentLevelItem;
    // NOLINTNEXTLINE(bugprone-branch-clone): each case is its own reason for no score, and the order matters.
    if (data.TutorialMode) {
        // A replayed tutorial still sees the level number of the game before it.
        previousLevelUpScore_ = 0;
    } else if (current.TargetLevelUpScore != 0) {
        previousLevelUpScore_ = current.TargetLevelUpScore;
    } else if (current.LevelNo == 0 && data.CurrentLevel > 1) {
        // Only the level's number is known here, as after LoadSavedGame, which restores
        // CurrentLevel but no level item. For level 5 the target of level 4 is taken, or 0 if the
        // table has no level 4.
        const LevelItem* below = FindLevel(data.LevelItems, data.CurrentLevel - 1);
        previousLevelUpScore_ = below ? below->TargetLevelUpScore : 0;
    } else if (data.CurrentLevel == 1) {
        previousLevelUpScore_ = 0;
    }
}

LevelItem LevelManager::HandOut(const LevelItem* level) const {
    const std::vector<LevelItem>& levels = Data().LevelItems.LevelListItem;
    // A null level, such as the one after the last, becomes the last in the list, so play goes on
    // there. On an empty list `at` throws.
    LevelItem copy = level ? *level : levels.at(levels.size() - 1);
    // The score goes on the copy, so the table keeps its own values.
    copy.PreviousLevelUpScore = previousLevelUpScore_;
    return copy;
}

void LevelManager::LoadLevelData(const LevelItem& levelItem) {
    GameData& data = Data();
    data.CurrentLevelItem = levelItem;
    data.CurrentLevel = levelItem.LevelNo;
    if (!levelItem.ColorList.empty()) {
        // A level without colours keeps the table of the level before it, and the default is used
        // only when there is none yet.
        data.CurrentLevelColorProbabilityTable = MakeColorTable(levelItem.ColorList);
    } else if (data.CurrentLevelColorProbabilityTable.empty()) {
        data.CurrentLevelColorProbabilityTable = DefaultColorTable();
    }
    // In the same way, a level without bricks keeps the current set, which is empty after a reset.
    if (!levelItem.BrickList.empty()) data.CurrentLevelBrickSet = MakeBrickSet(levelItem.BrickList);
    CreateStartRows(levelItem.BrickSetup);
}

void LevelManager::CheckLevelUp() {
    const GameData& data = Data();
    const LevelItem& current = data.CurrentLevelItem;
    // With a target of 500, a score of 499 stays and 500 goes up. A target of 0 is met by a score
    // of 0.
    if (data.CurrentScore < current.TargetLevelUpScore) return;

    // This must come before LoadNextLevel, which stamps the value on the next level. A target of 0
    // leaves the earlier score standing.
    if (current.TargetLevelUpScore != 0) previousLevelUpScore_ = current.TargetLevelUpScore;
    Log::Info("LEVEL UP!! : {}", current.LevelNo + 1);
    // After the last level there is nothing to report, though LoadNextLevel still runs and hands
    // out the last level again.
    if (const LevelItem* next = FindNextLevel(data)) ReportLevelUp(next->LevelNo);
    LoadNextLevel();
}

void LevelManager::LoadNextLevel() {
    LoadLevelData(HandOut(FindNextLevel(Data())));
    GUIManager::SingleInstance().WriteLevelUpToGUI();
}

void LevelManager::LoadSavedGame() {
    GameData& data = Data();
    // The caller must have a saved game in place, because `value` throws without one.
    const GameInProgress& saved = data.SavedGameInProgress.value();
    // The board goes first, since the features are checked against it below.
    data.boardMatrix = saved.boardMatrix;
    data.CurrentLevelBrickFeatureList = DeSerializeBrickFeature(saved.CurrentLevelBrickFeatureList);
    // A save made while cleared bricks were on their way out still holds their features.
    std::erase_if(data.CurrentLevelBrickFeatureList,
                  [&](const auto& entry) { return !data.boardMatrix.Find(entry.first); });
    // The bricks on the board keep their saved ids, so the counter has to go on from where it
    // stood, or new bricks could get an id already in use.
    data.brickIdCounter = saved.BrickIdCounter;
    data.CurrentLevel = saved.CurrentLevelNo;
    data.CurrentScore = saved.CurrentScore;
    data.RevivalsUsedInThisGame = saved.RevivalsUsedInThisGame;
    data.ShamanCurrentSkillProgress = saved.ShamanSkillCurrentProgress;
    data.NumberOfCurrentSuggestion = saved.NumberOfCurrentSuggestion;
    data.currentPresentObject = saved.presentObject;
    data.currentPresentLost = false;
    // A resumed game runs under a new id rather than a stored one.
    data.CurrentGameId = IdRandom().Guid();
    LoadNextVirtualRowData();
}

void LevelManager::LoadNextVirtualRowData() {
    GameData& data = Data();
    data.SavedNextRowQueue = data.SavedGameInProgress.value().NextVirtualRowQueue;
    // The saved queue replaces whatever rows the generator still held from another game, so the
    // resumed game gets the rows it was due.
    LevelDiff::Instance().SetBlockGroupQueue(data.SavedNextRowQueue);
    Log::Info("Loaded Next Virtual Row");
}

void LevelManager::TestLevelDataIntegrity() {
    EnsureProfileFile();
    // Here an unreadable table throws, while GetLevelItemToLoad goes on with an empty one.
    Data().LevelItems = IOManager::SingleInstance().GetLevels().value();
    std::string report;
    for (const LevelItem& level : Data().LevelItems.LevelListItem) {
        // The sum shown for a level is the number of entries in the brick set built from its list.
        report += fmt::format("Level: {} Prob Sum:{}\n", level.LevelNo, MakeBrickSet(level.BrickList).size());
    }
    Log::Info("{}", report);
}

ChLevelItem LevelManager::GetChLevelItemToLoad(int chLevelNo) {
    EnsureProfileFile();
    Data().ChLevelItems = IOManager::SingleInstance().GetChLevels().value();
    const std::vector<ChLevelItem>& levels = Data().ChLevelItems.LevelListItem;
    const auto found = std::ranges::find(levels, chLevelNo, &ChLevelItem::LevelNo);
    // An unknown number gives the last challenge level; an empty list throws.
    return found != levels.end() ? *found : levels.at(levels.size() - 1);
}

void LevelManager::LoadLevelTargetData(const LevelItem& levelItem) {
    GameData& data = Data();
    // Targets of the previous level would otherwise remain for colours that this level doesn't
    // name.
    data.CurrentLevelTargetItemList.clear();
    for (const TargetItem& target : levelItem.TargetList) {
        // The colour is the key, so of two targets with the same colour the later one stays.
        data.CurrentLevelTargetItemList[target.ColorId] = target;
    }
    data.TargetMoves = levelItem.TargetMoveCount;
}

}  // namespace tumbra
