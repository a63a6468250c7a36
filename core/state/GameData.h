#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boosters/inventory/Booster.h"
#include "core/state/BoardMatrix.h"
#include "core/state/BrickFeature.h"
#include "core/state/ChallengeData.h"
#include "core/state/GameInProgress.h"
#include "core/state/GameModeEnum.h"
#include "core/state/SceneCommand.h"
#include "core/state/UserPref.h"
#include "core/tables/Levels.h"
#include "core/util/Every.h"
#include "engine/base/Handle.h"
#include "services/social/SocialLeaderBoardItem.h"

namespace tumbra {

class Object;

/// The state that the whole game reads and writes. It lives for the run; a new game resets only its own part.
class GameData {
public:
    /// The first use reads the player's files, or creates them.
    static GameData& SingleInstance();
    void OnFirstUse();

    /// The id of a new brick; counts it.
    int NewBrickId(int width) { return MakeBrickId(brickIdCounter++, width); }
    /// The feature of a brick, or null.
    BrickFeature* FindFeature(int brickId);

    const std::optional<std::string>& CurrentUserGSName() const { return userGSName_; }
    /// Also stores the name in the profile and saves that.
    void SetCurrentUserGSName(std::optional<std::string> name);

    // The player.
    UserPref CurrentUserPref;
    GameBoosters CurrentGameBoosters;
    std::string CurrentUserGSId;
    std::string CurrentUserGSFacebookId;
    /// Nothing until the leaderboard has answered.
    std::optional<std::vector<SocialLeaderBoardItem>> friendsList;

    // The board.
    BoardMatrix boardMatrix;
    BrickFeatures CurrentLevelBrickFeatureList;
    /// The bricks made in this game, now and at its last save.
    int brickIdCounter = 0;
    int brickIdCounter_LastSave = 0;
    Color CurrentDominantBrickColor{0, 0, 0, 0};
    /// The hidden next row from left to right, and its objects in the same order.
    std::vector<Brick> nextBrickList;
    std::vector<Handle<Object>> nextBrickTransformList;
    RowQueue SavedNextRowQueue;
    int BaseCoefficient = -20;
    bool BoardAlarmActive = false;
    /// The ids of the bricks in the top three rows while the danger zone is reached.
    std::vector<int> DangerZoneList;
    /// The name of each such brick's effect object.
    std::map<int, std::string> DangerZoneAnimationList;

    // The level.
    Levels LevelItems;
    ChLevels ChLevelItems;
    int CurrentLevel = 0;
    /// Its `LevelNo` is 0 while no level is loaded.
    LevelItem CurrentLevelItem;
    std::map<int, TargetItem> CurrentLevelTargetItemList;
    int TargetMoves = 0;
    /// Both hold one entry for each unit of probability.
    std::vector<Brick> CurrentLevelBrickSet;
    std::vector<int> CurrentLevelColorProbabilityTable;

    // The running game.
    std::string CurrentGameId;
    GameModeEnum GameMode = GameModeEnum::TimeBased;
    /// The play loop may advance the board.
    bool GameCanRun = false;
    bool TutorialMode = false;
    bool GameOverActive = false;
    int CurrentScore = 0;
    /// The points of one cell at multiplier 1.
    int ScoreConstantOneUnit = 1;
    /// The combo multiplier of the full rows since the last move.
    int CurrentBonusMultiplier = 0;
    bool CurrentGameExtraTimeGiven = false;
    bool CurrentGameExtraRevivalPresented = false;
    /// 100 after a refused revival.
    int RevivalsUsedInThisGame = 0;
    int UsedBoosterCountInSession = 0;
    int NumberOfCurrentSuggestion = 0;
    bool ShamanPowerActive = false;
    int ShamanCurrentSkillProgress = 0;
    std::optional<PresentObject> currentPresentObject;
    /// The pending present can no longer reach the player: a full piggy bank refused it, or the Charger blew
    /// its brick. It holds back further presents for the rest of the game, but is not saved with it, so that
    /// a resumed game does not offer it.
    bool currentPresentLost = false;
    /// When the last present was resolved.
    DateTime lastRewardAdWatchedTime_PiggyBank;
    /// The booster buttons redraw whenever this fires.
    std::optional<Every> checkInGameBoosterRefreshTime;
    /// A game to resume, until its bricks are rebuilt.
    std::optional<GameInProgress> SavedGameInProgress;
    bool GameChallengeMode = false;
    int GameChallengeLevel = 0;
    std::optional<ChallengeData> CurrentChallengeData;

    // The run.
    std::optional<SceneCommand> CurrentSceneCommand;
    /// "Home" when the settings were opened from there.
    std::string RedirectedFrom;
    std::string BuyGemOpenedSource;
    std::string BuyPackOpenedSource;
    double LastTimePlayedInDays = 0;
    /// Games started and profiles saved since the launch.
    int GameNoOfSession = 0;
    int saveCount = 0;
    bool fingerMode = false;
    bool IsAmazon = false;

private:
    void fixUnlocks();

    std::optional<std::string> userGSName_;
};

}  // namespace tumbra
