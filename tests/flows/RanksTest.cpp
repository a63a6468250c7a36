/*
 * Checks how finished games turn into XP, ranks and rewards, and how the dialogs present them.
 * Some tests call the rank logic directly and inspect the queue of cards that it leaves on the
 * ring. Others end a real game and work through the XP dialog, the chest and the cards at a chosen
 * pace. The profile is the common ground: tests set rank and XP there first, and compare it
 * afterwards, often after a relaunch, with what was shown.
 */
#include <cstdlib>
#include <map>

#include "core/SingletonManager.h"
#include "core/files/IOManager.h"
#include "engine/Run.h"
#include "engine/render/Image.h"
#include "engine/sound/Mixer.h"
#include "engine/text/Text.h"
#include "hud/GUIManager.h"
#include "progression/ranks/DialogCongratulations.h"
#include "progression/ranks/DialogXPRank.h"
#include "progression/ranks/RankUtility.h"
#include "progression/ranks/XPRankCircle.h"
#include "progression/shaman/ShamanRanking.h"
#include "tests/flows/MenuTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

using Kind = CongratulationKind;

// These are names as Dialogs() lists them. Celebrate() picks its next action by comparing the
// topmost dialog with them.
constexpr std::string_view kXpDialog = "pnlRankCircleStandalone";
constexpr std::string_view kChest = "pnlChestBox";
constexpr std::string_view kCard = "pnlCongratulationsBg";

// How the player behaves during a celebration: waits, taps beside the dialog, or presses the back
// key. Nudge() turns it into input.
enum class Pace { Patient, Taps, BackKey };

XPRankCircle& Ring() {
    return *SingletonManager::Instance().XPRankCircle();
}

class Ranks : public MenuTest {
protected:
    static void SetRank(int rank, int xp) {
        CurrentProfile().ShamanRank = rank;
        CurrentProfile().CurrentXP = xp;
    }

    // Looks through the whole stack, so a dialog covered by another still counts as up.
    static bool IsUp(std::string_view dialog) { return std::ranges::count(Dialogs(), dialog) > 0; }
    static bool IsUnlocked(BoosterName name) { return Data().CurrentGameBoosters.Get(name).Unlocked; }

    /// Awards a game without letting its dialog play, and returns the cards that it queued.
    static CongratulationQueue Award(GameModeEnum mode, int level, int score) {
        // The amount earned is required by the call but not used here; tests look at the profile
        // and the cards instead.
        int earned = 0;
        RankUtility::Instance().SaveCurrentXP(mode, level, score, earned);
        // The hide action is emptied before hiding, so closing the dialog does not set off what
        // would normally follow it.
        FindComponent<DialogXPRank>()->SetOnHideCompleteAction({}).HideAndCleanUp();
        // Taking the queue also empties it, so the next award in the same test returns only its
        // own cards.
        return std::exchange(Ring().CongratulationType, {});
    }

    // Starts one rank lower with the needed XP already full, so even the single point of a level 1
    // game with score 0 tips it over. The result is what reaching that rank queues.
    static CongratulationQueue RankUpTo(int rank) {
        SetRank(rank - 1, RankUtility::Instance().GetNeededXPInCurrentRank(rank - 1));
        return Award(GameModeEnum::Normal, 1, 0);
    }

    /// Starts a game and ends it on that level, up to the first frame of the XP dialog.
    void FinishGame(int level) {
        Do("sandbox ads.nofill true");
        tumbra::StartGame(driver, GameModeEnum::Normal);
        // Either the board is playable at once or a tutorial tip comes first, and the wait has to
        // end in both cases.
        Await("the board", [] { return CanDragBricks() || FindObject("btnTutorialTipContinue"); });
        if (!CanDragBricks()) TapWhenReady("btnTutorialTipContinue");
        AwaitMyTurn();
        // Level and score are overwritten just before the game ends, so the XP follows from the
        // argument and not from any moves played.
        Data().CurrentLevel = level;
        Data().CurrentScore = 500;
        GUIManager::SingleInstance().ShowGameOverFull();
        Await("the XP dialog", [] { return IsUp(kXpDialog); });
    }

    void TapBeside() {
        driver.Press({5, 600});
        driver.Release();
    }

    void Nudge(Pace pace) {
        if (pace == Pace::Taps) TapBeside();
        if (pace == Pace::BackKey) driver.Back();
        // The step comes at every pace, since a patient player too needs frames to pass or the
        // loops around this would spin without progress.
        driver.Step();
    }

    static Kind KindOfCard() {
        const DialogCongratulations& card = *FindComponent<DialogCongratulations>();
        // The order must match CongratulationKind, whose values start at 1: the panel at index 3,
        // phShamanInGame, gives kind 4. A new kind needs its panel at the matching place.
        const std::vector panels{card.phBoosterCharger, card.phBoosterCollector, card.phBoosterSmasher,
                                 card.phShamanInGame,   card.phMaskUnlocked,     card.phDiamondGift,
                                 card.phWinterUnlock};
        const auto isShown = [](const Handle<Object>& panel) { return panel->IsActive(); };
        // Two panels shown at once would otherwise go unnoticed, because the search below stops at
        // the first. With none shown it would yield 8, one past the last panel.
        EXPECT_EQ(std::ranges::count_if(panels, isShown), 1);
        return static_cast<Kind>(std::ranges::find_if(panels, isShown) - panels.begin() + 1);
    }

    /// Until no dialog is left. Returns the cards seen, and adds up the gems that they name.
    CongratulationQueue Celebrate(Pace pace) {
        CongratulationQueue cards;
        // The turn limit keeps a dialog that never closes from hanging the test; the check after
        // the loop then reports it.
        for (int turn = 0; turn < 3000 && !Dialogs().empty(); ++turn) {
            const std::string top = Dialogs().back();
            if (top == kCard) {
                // Read while the card is still up, since its panels and texts are gone once it
                // leaves.
                cards.push_back(KindOfCard());
                if (cards.back() == Kind::GemGift)
                    gemsOnCards += std::stoi(FindObject("txtGiftedGems")->Get<Text>().text);
                if (cards.back() == Kind::Mask) {
                    // The new mask is already the current one in the profile when its card
                    // appears, so the picture can be looked up by that index.
                    EXPECT_EQ(FindObject("imgShamanMaskInCongrat")->Get<Image>().picture,
                              SingletonManager::Instance().ShamanRanking()->shamanMaskList.at(
                                  static_cast<std::size_t>(CurrentProfile().ShamanMaskIndex)));
                }
                // At the back key's pace the button is left alone, so the key itself must dismiss
                // the card.
                if (pace != Pace::BackKey) TapWhenReady("btnContinue");
                // The condition also acts: each poll nudges the card until it is gone. Waiting for
                // that keeps one card from being counted twice, and the check before the nudge
                // keeps input from reaching whatever comes next.
                Await("the card to leave", [&] {
                    if (IsUp(kCard)) Nudge(pace);
                    return !IsUp(kCard);
                });
            } else if (top == kChest && FindObject("imgChestClosed")) {
                // The nudge comes first to show that it does no harm to a closed chest; the tap on
                // the chest is what opens it.
                Nudge(pace);
                TapWhenReady("imgChestClosed");
            } else if (top == kChest || top == kXpDialog) {
                Nudge(pace);
            } else {
                // Any other dialog is not part of the celebration and is simply removed.
                UILoader::Instance().popDialog();
                driver.Step();
            }
        }
        EXPECT_TRUE(Dialogs().empty());
        return cards;
    }

    // Measures on the game's clock, so callers can compare the result with the length of an
    // animation.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        Await("the next stage", condition);
        return Time::Now() - start;
    }

    // Grows over all Celebrate() calls of one test, to be compared with the total gain in the
    // profile.
    int gemsOnCards = 0;
};

// At rank 1 with 3 XP, a level 15 game makes 18. Rank 1 needs 4, which leaves 14 at rank 2. That
// exceeds the 7 needed there, yet the next rank only comes with the next game: 14 + 1 - 7 = 8 at
// rank 3. Level 20 earns 15, and nothing if the score is 24 instead of 25.
TEST_F(Ranks, AGameEarnsItsLevelAndRaisesOneRankAtMost) {
    const struct {
        int rank, xp;
        GameModeEnum mode;
        int level, score;
        std::pair<int, int> after;
    } cases[] = {
        {11, 0, GameModeEnum::Normal, 20, 25, {11, 15}},   {11, 0, GameModeEnum::Normal, 20, 24, {11, 0}},
        {11, 0, GameModeEnum::TimeBased, 7, 99, {11, 7}},  {11, 0, GameModeEnum::MoveBased, 7, 99, {11, 0}},
        {1, 3, GameModeEnum::Normal, 15, 99, {2, 14}},     {2, 14, GameModeEnum::Normal, 1, 0, {3, 8}},
        {0, 0, GameModeEnum::Normal, 4, 99, {2, 0}},       {99, 39, GameModeEnum::Normal, 1, 99, {100, 0}},
        {100, 48, GameModeEnum::Normal, 1, 99, {100, 49}}, {100, 49, GameModeEnum::Normal, 1, 99, {101, 0}},
    };
    for (const auto& game : cases) {
        SetRank(game.rank, game.xp);
        Award(game.mode, game.level, game.score);
        // Reads the stored profile instead of the one in memory, so an award that was never saved
        // fails.
        const UserPref stored = IOManager::SingleInstance().GetUserPref().value();
        EXPECT_EQ(std::pair(stored.ShamanRank, stored.CurrentXP), game.after) << game.rank << " " << game.xp;
    }
}

TEST_F(Ranks, GemsStandInForAMaskInWinterAndWhenNoneIsLeft) {
    UserPref& profile = CurrentProfile();
    profile.CurrentActiveTheme = Constants::kWinterTheme;
    EXPECT_EQ(RankUpTo(5), CongratulationQueue{Kind::GemGift});

    profile.CurrentActiveTheme.clear();
    // The next mask is the one after the last in the list, and here that list already ends with
    // the highest index.
    profile.ShamanMaskIndexesUnlocked = {0, Constants::kMaskCount - 1};
    EXPECT_EQ(RankUpTo(5), CongratulationQueue{Kind::GemGift});
    EXPECT_EQ(profile.ShamanMaskIndex, 0);
}

TEST_F(Ranks, OnlyAPlayerWhoPassedWinterByIsRemindedOfItAndOnlyOnce) {
    UserPref& profile = CurrentProfile();
    // The reminder comes behind the reward of the rank itself, hence the look at the last card.
    const auto remindsAt = [](int rank) { return RankUpTo(rank).back() == Kind::Winter; };
    profile.WinterVersionUnlocked_BackwardCompatibility = 0;
    EXPECT_FALSE(remindsAt(16));
    EXPECT_EQ(profile.WinterVersionUnlocked_BackwardCompatibility, 2);

    profile.WinterVersionUnlocked_BackwardCompatibility = 1;
    profile.winterThemeUsed = true;
    EXPECT_FALSE(remindsAt(16));
    // The field is not set to 1 again here, so the refusal just before must not have used up the
    // reminder.
    profile.winterThemeUsed = false;
    EXPECT_TRUE(remindsAt(16));
    EXPECT_FALSE(remindsAt(17));
}

TEST_F(Ranks, TheHomeRingFillsFromEmptyAndExplainsItself) {
    SetRank(5, 4);
    RelaunchTo(Scenes::kHome);
    EXPECT_LT(Ring().rankCircleMask->fillAmount, 0.2f);
    driver.Wait(1.6);
    // Rank 5 needs 10 XP, so 4 XP fill 0.4 of the ring.
    EXPECT_FLOAT_EQ(Ring().rankCircleMask->fillAmount, 0.4f);
    EXPECT_EQ(Ring().txtCurrentRank->text, "5");

    driver.Tap("pnlXpRankCircle");
    TapWhenReady("btnRankInfoOk");
    AwaitButton("btnPlay");
}

TEST_F(Ranks, ATapHurriesOneStepOfTheXpDialogAndTheBadgeLandsOnTheRing) {
    SetRank(5, 1);
    FinishGame(3);
    TapBeside();
    // One tap skips only the step that is running; the next still takes its own time, which is
    // what the narrow tolerance measures.
    EXPECT_NEAR(SecondsUntil([] { return bool(FindObject("txtXpRising")); }), 0.27, 0.05);
    EXPECT_TRUE(Shows("+3") && Shows("+3 XP"));
    KeepShot("xp_rise");
    TapBeside();
    TapBeside();
    EXPECT_NEAR(SecondsUntil([] { return !FindObject("txtXpRising"); }), 0.15, 0.05);

    Rect landed;
    DialogXPRank& dialog = *FindComponent<DialogXPRank>();
    // 1 XP from before plus 3 for the level makes 4 of 10.
    EXPECT_FLOAT_EQ(dialog.progressBar->fillAmount, 0.4f);
    // The place of the badge is taken as the dialog finishes hiding, the last moment at which it
    // can be measured. It must then cover the ring corner by corner.
    dialog.AddOnHideCompleteAction([&] { landed = dialog.progressBar->Owner().WorldRect(); });
    EXPECT_NEAR(SecondsUntil([] { return Dialogs().empty(); }), 1.4, 0.05);
    const Rect ring = Ring().rankCircleMask->Owner().WorldRect();
    EXPECT_LT(glm::distance(landed.min, ring.min) + glm::distance(landed.max, ring.max), 0.01f);

    TapWhenReady("pnlRankCircleGameOver");
    driver.Back();
    driver.Wait(0.5);
    driver.Back();
    AwaitScene(Scenes::kHome);
}

TEST_F(Ranks, TheChestWaitsForItsTapAndARelaunchInTheMiddleLosesNothing) {
    // One XP short of the 30 that rank 14 needs: 29 + 3 = 32 gives rank 15 with 2 left over. With
    // the highest mask already owned, the reward is gems, whose amount can be checked.
    SetRank(14, 29);
    CurrentProfile().ShamanMaskIndexesUnlocked = {0, Constants::kMaskCount - 1};
    const int gems = CurrentProfile().Gems;
    FinishGame(3);
    AwaitButton("imgChestClosed");
    // Another dialog opened and closed on top must leave the chest waiting as before.
    UILoader::Instance().PushDialog(UIPrefabs::panelRankInfo);
    TapWhenReady("btnRankInfoOk");
    AwaitButton("imgChestClosed");
    // Neither the back key, a tap beside it nor three seconds of waiting may open the chest. The
    // silent music shows that the celebration is still going on.
    driver.Back();
    TapBeside();
    driver.Wait(3);
    EXPECT_EQ(Mixer::MusicVolume(), 0);

    driver.Tap("imgChestClosed");
    EXPECT_NEAR(SecondsUntil([] { return IsUp(kCard); }), 2, 0.06);
    const int gift = std::stoi(FindObject("txtGiftedGems")->Get<Text>().text);
    TapWhenReady("btnContinue");
    Await("the jump", [] { return !IsUp(kCard); });

    // Relaunches before the celebration has run to its end. Rank, XP and gems must already be
    // stored, and the gift must count exactly once.
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(CurrentProfile().ShamanRank, 15);
    EXPECT_EQ(CurrentProfile().CurrentXP, 2);
    EXPECT_GE(gift, 20);
    EXPECT_EQ(CurrentProfile().Gems, gems + gift);
    EXPECT_GT(Mixer::MusicVolume(), 0);
}

TEST_F(Ranks, EveryCardFitsItsWordsInEveryLanguage) {
    for (const char* language : {"English", "Chinese", "Arabic"}) {
        Do(fmt::format("language {}", language));
        for (int kind = 1; kind <= static_cast<int>(Kind::Winter); ++kind) {
            Object& card = *UILoader::Instance().LoadUI(UIPrefabs::panelCongratulationsBg);
            card.Get<DialogCongratulations>().init(static_cast<Kind>(kind), 100, 25);
            driver.Step();
            EXPECT_EQ(KindOfCard(), static_cast<Kind>(kind));
            for (const Handle<Text>& text : card.FindAllInChildren<Text>()) {
                // A text that starts with "txt_" is a key that was shown instead of its
                // translation.
                EXPECT_FALSE(text->text.empty() || text->text.starts_with("txt_") || text->Overflows() ||
                             text->HasMissingGlyph())
                    << language << " " << text->Owner().Path() << ": " << text->text;
            }
            if (std::getenv("TUMBRA_SHOTS")) {
                driver.Wait(0.5);
                KeepShot(fmt::format("card_{}_{}", kind, language));
            }
            // KindOfCard() looks up a card by type, so the old one must be gone before the next is
            // loaded.
            card.DestroyNow();
        }
    }
}

class RankPath : public Ranks, public testing::WithParamInterface<Pace> {};

TEST_P(RankPath, EveryRewardUpToRankSixteenArrivesOnce) {
    const int gems = CurrentProfile().Gems;
    std::map<int, CongratulationQueue> cardsAt;
    // A game raises one rank at most, so rank 16 takes many games; the limit of 20 stops the loop
    // if ranks no longer rise.
    for (int game = 0; game < 20 && CurrentProfile().ShamanRank < 16; ++game) {
        FinishGame(15);
        // The rank is already raised when the XP dialog appears, so the cards that follow belong
        // to it. They are appended, so a card that came again after a later game at the same rank
        // would show.
        const int rank = CurrentProfile().ShamanRank;
        std::ranges::copy(Celebrate(GetParam()), std::back_inserter(cardsAt[rank]));
        EXPECT_EQ(Ring().txtCurrentRank->text, std::to_string(rank));
        EXPECT_EQ(IsUnlocked(BoosterName::CleanColor), rank >= 2);
        EXPECT_EQ(IsUnlocked(BoosterName::CleanBoard), rank >= 3);
        EXPECT_EQ(CurrentProfile().ShamanUnlockedInGame, rank >= 4);
        EXPECT_GT(Mixer::MusicVolume(), 0);
    }
    driver.Wait(0.1);
    driver.Back();
    AwaitScene(Scenes::kHome);

    const std::map<int, Kind> fixed{
        {2, Kind::Collector}, {3, Kind::Smasher}, {4, Kind::Shaman}, {5, Kind::Mask}};
    std::vector<int> masks{0};
    for (int rank = 2; rank <= 16; ++rank) {
        // After rank 5 a reward may be a mask or gems, so the first card decides which is
        // expected. A rank without any card fails at this access.
        const bool gotMask = cardsAt[rank].at(0) == Kind::Mask;
        CongratulationQueue expected{fixed.contains(rank) ? fixed.at(rank)
                                     : gotMask            ? Kind::Mask
                                                          : Kind::GemGift};
        if (rank >= 15) expected.push_back(Kind::Winter);
        EXPECT_EQ(cardsAt[rank], expected) << "rank " << rank;
        // Masks come in order from index 0: two mask cards must leave {0, 1, 2} in the profile.
        if (gotMask) masks.push_back(masks.back() + 1);
    }
    driver.Relaunch();
    EXPECT_EQ(CurrentProfile().ShamanRank, 16);
    EXPECT_EQ(CurrentProfile().ShamanMaskIndexesUnlocked, masks);
    EXPECT_EQ(CurrentProfile().ShamanMaskIndex, masks.back());
    EXPECT_GT(gemsOnCards, 0);
    EXPECT_EQ(CurrentProfile().Gems, gems + gemsOnCards);
}

INSTANTIATE_TEST_SUITE_P(AtAnyPace, RankPath, testing::Values(Pace::Patient, Pace::Taps, Pace::BackKey));

}  // namespace
}  // namespace tumbra
