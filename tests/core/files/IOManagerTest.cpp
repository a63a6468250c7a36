/*
 * Checks that the profile, the boosters and the running game outlast relaunches, failed file steps
 * and damaged files. Tests save through the IO manager or write raw bytes, relaunch to drop what
 * memory holds, and read the records back. Faults are armed by the number of the file step they
 * strike, so what a test does between arming and checking decides which step is hit. Records load
 * when they are first asked for after a launch, which leaves room to arm a fault before the load.
 */
#include "core/board/GameLogic.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordMembers.h"
#include "engine/data/StoredSettings.h"
#include "tests/core/files/SampleRecords.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using namespace Constants::FileNames;
using namespace Constants::StoredSettingKey;
using platform::FileFault;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class GameFiles : public StateTest {
protected:
    /// Fails each step of `save` in turn in each way. `save` stores a number, and `load` must find that
    /// number or the one before it after a relaunch.
    void ExpectOldOrNew(const std::function<void(int)>& save, const std::function<int()>& load) {
        for (const FileFault fault : {FileFault::Error, FileFault::DiskFull, FileFault::ProcessGone}) {
            // The loop has no upper bound, because the number of steps in a save is not known
            // here. It ends at the first step that the save no longer reaches.
            for (int step = 1;; ++step) {
                SCOPED_TRACE(fmt::format("fault {} at step {}", static_cast<int>(fault), step));
                save(1);
                // The failing save then replaces a file that has itself replaced another.
                save(2);
                host.faults.FailAt(step, fault);
                save(3);
                // Noted before the relaunch, so that it speaks of the third save alone.
                const bool struck = host.faults.HasStruck();
                Relaunch();
                // A struck save may still have reached its file, so both 2 and 3 are right. One
                // that was not struck must give 3.
                EXPECT_THAT(load(), AnyOf(struck ? 2 : 3, 3));
                if (struck) continue;
                // A save that touches no file would end the loop at step 1 and prove nothing.
                EXPECT_GT(step, 1);
                break;
            }
        }
    }
};

// Each gives a member a value that is not its default.
void Vary(int& number, int salt) {
    // The salt differs from member to member, so two numbers that were swapped in the file would
    // show.
    number = 1000 + salt;
}
void Vary(bool& flag, int) {
    flag = !flag;
}
void Vary(DateTime& date, int salt) {
    date = ToDateTime({2024, 1, 1}) + TimeSpan(salt);
}
void Vary(std::string& text, int salt) {
    text = std::to_string(salt);
}
void Vary(std::optional<std::string>& text, int salt) {
    text = std::to_string(salt);
}
void Vary(std::vector<int>& list, int) {
    // The numbers stay small because a list of mask indices takes only known masks, and one out of
    // range would not read back as written. They are unsorted to show that the order is kept.
    list = {4, 0, 2};
}

TEST_F(GameFiles, AFirstLaunchCreatesThemAndARelaunchReadsBackEveryField) {
    EXPECT_EQ(CurrentProfile().LevelToLoad, 1);
    EXPECT_EQ(CurrentProfile().saveDataId.size(), 36u);
    EXPECT_TRUE(host.files.Exists(UserPrefFile));
    EXPECT_TRUE(host.files.Exists(BoosterFile));

    UserPref profile;
    int salt = 0;
    VisitMembers<UserPref>([&](const char*, auto member) { Vary(profile.*member, ++salt); });
    // The visit gave these indices numbers above 1000, which would read back as 0. Masks and skins
    // need values within their range to survive the round trip.
    profile.ShamanMaskIndex = 4;
    profile.selectedSkinIndex = profile.selectedSkinIndex_PreviousSelection = 1;
    Io().SaveUserPref(profile, false);
    Io().SaveGameBooster(SampleBoosters(), false);

    Relaunch();
    EXPECT_TRUE(CurrentProfile() == profile);
    EXPECT_TRUE(Io().GetGameBooster() == SampleBoosters());
    EXPECT_THAT(analytics.errors, IsEmpty());
}

// The three records go through the same trial. The game's `load` calls value(), which throws if
// the saved game was lost altogether, so that fails the test too.
TEST_F(GameFiles, NoFailureOfASaveLosesWhatWasThere) {
    ExpectOldOrNew([](int gems) { Io().SaveUserPref({.Gems = gems}, false); },
                   [] { return CurrentProfile().Gems; });
    ExpectOldOrNew(
        [](int count) {
            BoosterOf(BoosterName::CleanBoard).Count = count;
            Io().SaveGameBooster(Data().CurrentGameBoosters, false);
        },
        [] { return BoosterOf(BoosterName::CleanBoard).Count; });
    ExpectOldOrNew(
        [](int level) {
            Data().CurrentLevel = level;
            Io().SaveGameProgress();
        },
        [] { return Io().LoadGameInProgress().value().CurrentLevelNo; });
}

TEST_F(GameFiles, AFailedSaveIsReported) {
    // Loads the records now, so that step 1 belongs to the save and not to the first launch.
    Data();
    host.faults.FailAt(1, FileFault::ProcessGone);
    SaveProfile();
    EXPECT_THAT(analytics.errors, ElementsAre(StartsWith("UserPref Save Serialize ERROR!! ex: ")));
    // No second fault is armed: once the process counts as gone, further file steps fail as well.
    EXPECT_FALSE(Io().SaveGameProgress());
}

TEST_F(GameFiles, ADamagedProfileComesBackAsItWasBeforeTheLastSave) {
    Io().SaveUserPref({.Gems = 10}, false);
    // The second save moves the profile with 10 gems into the backup.
    Io().SaveUserPref({.Gems = 20}, false);
    host.files.Write(UserPrefFile, "damaged");

    Relaunch();
    host.faults.FailAt(4, FileFault::DiskFull);  // Three reads come before the backup is copied back.
    EXPECT_EQ(CurrentProfile().Gems, 10);
    // The profile in memory is good although the copy to disk failed, and the damaged file stays
    // for the next launch to restore.
    EXPECT_EQ(host.files.Read(UserPrefFile), "damaged");

    Relaunch();
    // The load happens in the next line, so the list then holds only what that load reports.
    analytics.errors.clear();
    EXPECT_EQ(CurrentProfile().Gems, 10);
    EXPECT_EQ(host.files.Read(UserPrefFile), host.files.Read(UserPrefBackupFile));
    EXPECT_THAT(analytics.errors, ElementsAre(StartsWith("UserPref Deserialize ERROR!!"),
                                              StartsWith("UserPref succesfully restored")));
}

TEST_F(GameFiles, NoFailedRestoreOrSaveLetsADamagedProfileTakeTheBackupsPlace) {
    Data();
    for (const FileFault fault : {FileFault::Error, FileFault::DiskFull, FileFault::ProcessGone}) {
        // Two counters share one loop. For a given restore step the save step climbs from 1 until
        // a save gets through without being struck, and then the restore step goes up by one.
        // Restore step 0 arms no fault, so the first round has an undisturbed restore.
        for (int restoreStep = 0, saveStep = 1;; ++saveStep) {
            SCOPED_TRACE(fmt::format("fault {} at restore step {}, save step {}", static_cast<int>(fault),
                                     restoreStep, saveStep));
            // Both files are laid out afresh, since the round before has changed them.
            host.files.Write(UserPrefBackupFile, EncodeRecord(UserPref{.Gems = 10}));
            host.files.Write(UserPrefFile, "damaged");
            Relaunch();
            host.faults.FailAt(restoreStep, fault);
            // Asking for the data starts the load, and with it the restore that the armed fault is
            // to strike.
            Data();
            const bool restoreStruck = host.faults.HasStruck();
            // A process that is gone does nothing more, and the next launch restores without a fault.
            if (restoreStruck && fault == FileFault::ProcessGone) Relaunch();
            EXPECT_EQ(CurrentProfile().Gems, 10);

            CurrentProfile().Gems += 5;
            host.faults.FailAt(saveStep, fault);
            SaveProfile();
            const bool saveStruck = host.faults.HasStruck();
            Relaunch();
            // A struck save leaves 10 or 15. Any other number would mean that the damaged file had
            // been copied over the backup and both were lost.
            EXPECT_THAT(CurrentProfile().Gems, AnyOf(saveStruck ? 10 : 15, 15));
            if (saveStruck) continue;
            // The restore has fewer steps than this number, so every one of them has been tried.
            if (!restoreStruck && restoreStep > 0) break;
            ++restoreStep;
            // The loop header adds one, so the next round starts at save step 1.
            saveStep = 0;
        }
    }
}

TEST_F(GameFiles, ADamagedProfileWithoutAGoodBackupIsMadeAnew) {
    host.files.Write(UserPrefFile, "damaged");
    EXPECT_NE(CurrentProfile().saveDataId, "");
    EXPECT_EQ(analytics.errors.size(), 1u);
    EXPECT_FALSE(host.files.Exists(UserPrefBackupFile)) << "a damaged file is no backup";

    host.files.Write(UserPrefFile, "damaged too");
    // With both files damaged there is nothing to go back to, so the load reports two errors and
    // starts a new profile.
    host.files.Write(UserPrefBackupFile, "damaged");
    Relaunch();
    analytics.errors.clear();
    EXPECT_TRUE(CurrentProfile() == UserPref{.LevelToLoad = 1});
    // The new profile is also written at once, over the damaged file.
    EXPECT_TRUE(DecodeProfile(host.files.Read(UserPrefFile).value()) == CurrentProfile());
    EXPECT_THAT(analytics.errors, ElementsAre(StartsWith("UserPref Deserialize ERROR!!"),
                                              StartsWith("UserPref restore from backup failed.")));
}

TEST_F(GameFiles, UnusableBoostersAreMadeAnew) {
    GameBoosters incomplete = SampleBoosters();
    incomplete.BoosterList.pop_back();
    // One file cannot be read, one holds no boosters and one lacks a single booster.
    for (const std::string& bytes :
         {std::string("damaged"), EncodeRecord(GameBoosters()), EncodeRecord(incomplete)}) {
        host.files.Write(BoosterFile, bytes);
        Relaunch();
        // The samples hold 5 of this booster. Finding 2 shows that an incomplete list is replaced
        // as a whole and not filled up.
        EXPECT_EQ(BoosterOf(BoosterName::BlowingBrick).Count, 2);
        EXPECT_TRUE(Io().GetGameBooster() == Data().CurrentGameBoosters);
    }
}

TEST_F(GameFiles, TheRunningGameIsSavedUntilItIsReset) {
    GameInProgress game = SampleGame();
    // The game data below is given no coming rows, so the expected record must have none either.
    game.NextVirtualRowQueue.clear();
    GameData& data = Data();
    data.CurrentLevel = game.CurrentLevelNo;
    data.CurrentScore = game.CurrentScore;
    data.brickIdCounter = game.BrickIdCounter;
    data.boardMatrix = game.boardMatrix;
    data.CurrentLevelBrickFeatureList = DeSerializeBrickFeature(game.CurrentLevelBrickFeatureList);
    data.RevivalsUsedInThisGame = game.RevivalsUsedInThisGame;
    data.currentPresentObject = game.presentObject;
    data.CurrentUserPref.CurrentActiveTheme = game.activeTheme;
    data.ShamanCurrentSkillProgress = game.ShamanSkillCurrentProgress;
    data.NumberOfCurrentSuggestion = game.NumberOfCurrentSuggestion;
    EXPECT_TRUE(Io().SaveGameProgress());
    EXPECT_EQ(data.brickIdCounter_LastSave, game.BrickIdCounter);

    Relaunch();
    EXPECT_TRUE(Io().LoadGameInProgress() == game);
    host.files.Write(GameInProgressFile, "damaged");
    // A damaged game reads as no game, but its file stays until the reset removes it.
    EXPECT_FALSE(Io().LoadGameInProgress());
    EXPECT_TRUE(host.files.Exists(GameInProgressFile));
    Io().ResetGameInProgress();
    EXPECT_FALSE(host.files.Exists(GameInProgressFile));
}

TEST_F(GameFiles, AGameThatHasEndedIsNotSaved) {
    Data().CurrentScore = 100;
    GameLogic::SingleInstance().levelOver = false;  // The board is full.
    EXPECT_FALSE(Io().SaveGameProgress());
    EXPECT_FALSE(host.files.Exists(GameInProgressFile));
    // Neither the game nor its score is kept.
    EXPECT_FALSE(StoredSettings::HasKey(TempHighScore_Classic));
}

TEST_F(GameFiles, OnlyAPlayScoreAboveTheThemesBestIsParked) {
    // The other modes park no score, whatever it is.
    for (const GameModeEnum mode : {GameModeEnum::TimeBased, GameModeEnum::MoveBased}) {
        Data().GameMode = mode;
        Data().CurrentScore = 8;
        Io().SaveGameProgress();
        EXPECT_FALSE(StoredSettings::HasKey(TempHighScore_Classic)) << NameOf(mode);
    }

    Data().GameMode = GameModeEnum::Normal;
    CurrentProfile().UserHighScore = 100;
    CurrentProfile().UserHighScore_Winter = 50;
    // A score of 100 equals the classic best and is not parked. It beats the winter best of 50, so
    // it is parked there once the theme changes, and 101 is then enough for the classic one.
    Data().CurrentScore = 100;
    Io().SaveGameProgress();
    EXPECT_FALSE(StoredSettings::HasKey(TempHighScore_Classic));

    CurrentProfile().CurrentActiveTheme = "winter";
    Io().SaveGameProgress();
    CurrentProfile().CurrentActiveTheme = "";
    Data().CurrentScore = 101;
    Io().SaveGameProgress();
    EXPECT_EQ(StoredSettings::GetInt(TempHighScore_Winter), 100);
    EXPECT_EQ(StoredSettings::GetInt(TempHighScore_Classic), 101);
}

TEST_F(GameFiles, TheBoosterTableWinsOverTheFile) {
    host.files.Write(BoosterFile, EncodeRecord(SampleBoosters()));
    // The unknown name is passed over, and of the two rows for CleanBoard the first counts, so the
    // cost is 55 and not 99. The table gives no counts, so the 5 from the file stays.
    AddResource("BoosterStaticData.xml", R"(<BoosterStatic>
        <BoosterStaticItem Name="Unknown" RefreshCost="1"/>
        <BoosterStaticItem Name="CleanBoard" RefreshSeconds="60" RefreshCost="55"/>
        <BoosterStaticItem Name="CleanBoard" RefreshCost="99"/>
        <BoosterStaticItem Name="CleanColor"/><BoosterStaticItem Name="BlowingBrick"/></BoosterStatic>)");
    EXPECT_EQ(BoosterOf(BoosterName::CleanBoard).RefreshCost, 55);
    EXPECT_EQ(BoosterOf(BoosterName::CleanBoard).RefreshSeconds, 60);
    EXPECT_EQ(BoosterOf(BoosterName::BlowingBrick).Count, 5);
}

// One table lacks boosters, one is cut off in the middle of a tag and one has the wrong root.
const char* const kFaultyBoosterTables[] = {
    R"(<BoosterStatic><BoosterStaticItem Name="CleanBoard"/></BoosterStatic>)", "<BoosterStatic", "<Other/>"};

TEST_F(GameFiles, AFaultyBoosterTableCostsNoBoosters) {
    host.files.Write(BoosterFile, EncodeRecord(SampleBoosters()));
    for (const char* table : kFaultyBoosterTables) {
        AddResource("BoosterStaticData.xml", table);
        Relaunch();
        // A table that is refused changes nothing, not even the booster that it does describe.
        EXPECT_TRUE(Data().CurrentGameBoosters == SampleBoosters()) << table;
    }
}

TEST_F(GameFiles, AFaultyBoosterTableGivesTheFirstBoostersTheirBuiltInTuning) {
    // The rank is saved first because the new boosters take their unlocks from it.
    Io().SaveUserPref({.ShamanRank = 3}, false);
    for (const char* table : kFaultyBoosterTables) {
        SCOPED_TRACE(table);
        // Without a file the boosters have to be made anew, and only then does the built-in tuning
        // show. The removal is repeated because the round before has written the file again.
        host.files.Remove(BoosterFile);
        AddResource("BoosterStaticData.xml", table);
        Relaunch();
        const Booster& smasher = BoosterOf(BoosterName::CleanBoard);
        EXPECT_EQ(smasher.RefreshCost, 40);
        // Three hours.
        EXPECT_EQ(smasher.RefreshSeconds, 10800);
        EXPECT_TRUE(smasher.Unlocked) << "the rank's unlocks follow";
        const std::optional<std::string> saved = host.files.Read(BoosterFile);
        ASSERT_TRUE(saved);
        // The file is decoded directly, which shows that the new boosters were saved and do not
        // live in memory alone.
        EXPECT_EQ(DecodeBoosters(*saved).Get(BoosterName::BlowingBrick).Count, 2);
    }
}

}  // namespace
}  // namespace tumbra
