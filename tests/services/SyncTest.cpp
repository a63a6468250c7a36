/*
 * Runs the sync runner against the sandbox and collects every snapshot it publishes, so that a
 * test can count them and look into their JSON. Launch subscribes and lets the first second pass;
 * after that the tests save, cut the connection, or hand over cloud data, and watch what is
 * published. The choice dialog and the encrypted envelope are tested directly, without snapshots.
 */
#include "core/state/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "services/sync/NetEnc.h"
#include "services/sync/PanelCloudSave.h"
#include "services/sync/SyncManager.h"
#include "services/sync/SyncRunner.h"
#include "tests/support/SandboxTest.h"

namespace tumbra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SyncTest : public SandboxTest {
protected:
    // Subscribes before waiting, so that the snapshot of the first second is caught. After a
    // Relaunch it must be called again, since Runner() then has to be looked up and subscribed to
    // afresh; the earlier snapshots are dropped.
    void Launch() {
        snapshots.clear();
        GameData::SingleInstance();
        Runner().OnSnapshot.Subscribe(Runner(),
                                      [this](const std::string& json) { snapshots.push_back(json); });
        Wait(1);
    }

    static SyncRunner& Runner() { return *SyncManager::instance().runner; }

    std::vector<std::string> snapshots;
};

TEST_F(SyncTest, OnlyImportantSavesPassTheThrottleAndOnlyOnline) {
    Launch();
    EXPECT_THAT(snapshots,
                ElementsAre(AllOf(HasSubstr(R"("socialId":"sandbox-player")"), HasSubstr(R"("fbId":null)"))));
    EXPECT_EQ(CurrentProfile().GameCenterAutoConnectStatus, 1);

    const int saves = CurrentProfile().saveCount;
    SaveProfile();
    SaveProfile();
    EXPECT_EQ(CurrentProfile().saveCount, saves + 2);
    CurrentProfile().Gems = 77;
    // One second in Launch and 298 here make 299, just inside the throttle; three more pass it.
    // The gems were changed after the last save and still appear, so a snapshot is built when it
    // is sent.
    Wait(298);
    EXPECT_EQ(snapshots.size(), 1u);
    Wait(3);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_THAT(snapshots.back(), HasSubstr(R"("Gems":77)"));

    Sandbox().Set("online", "false");
    SaveProfile(true);
    // An ordinary save after the important one must not take away its right to skip the throttle
    // once the connection is back.
    SaveProfile();
    Wait(1);
    EXPECT_EQ(snapshots.size(), 2u);
    Sandbox().Set("online", "true");
    Step();
    EXPECT_EQ(snapshots.size(), 3u);
}

TEST_F(SyncTest, ThePlaceholderIsNoPlayerAndIsNotAskedAgain) {
    Sandbox().Set("signin.placeholder", "true");
    Launch();
    Relaunch();
    Launch();
    EXPECT_EQ(CurrentProfile().GameCenterAutoConnectStatus, 2);
    // Two launches but one sign-in: the status 2 kept in the profile stops the second attempt.
    EXPECT_EQ(JournalEvents("signin").size(), 1u);
    EXPECT_THAT(snapshots, ElementsAre(HasSubstr(R"("socialId":"")")));
}

TEST_F(SyncTest, CloudDataReplaceThePlayerAndLeadHome) {
    // Taking over cloud data loads this scene, so an empty one has to exist.
    AddResource("Scenes/LevelLoader.xml", "<Scene/>");
    Launch();
    GameData& game = GameData::SingleInstance();
    // Requests a snapshot just before the cloud data arrive; the last check wants none of the
    // replaced player published afterwards.
    SaveProfile(true);
    snapshots.clear();
    Runner().useCloudData({.Gems = 5, .TutorialPlayed = true}, game.CurrentGameBoosters);
    Step();
    EXPECT_EQ(CurrentProfile().Gems, 5);
    EXPECT_FALSE(game.TutorialMode);
    EXPECT_EQ(game.CurrentSceneCommand.value().Command, SceneCommandEnum::LoadHomeScene);
    EXPECT_EQ(Scene::ActiveName(), "LevelLoader");
    EXPECT_THAT(snapshots, IsEmpty());
}

TEST_F(SyncTest, TheChoiceDialogReportsTheConfirmedSide) {
    Launch();
    CurrentProfile().Gems = 12;
    const Handle<PanelCloudSave> panel =
        Instantiate(Template::Load("UIPrefabs/CanvasCloudSaveSelectionFull")).Get<PanelCloudSave>();
    std::vector<bool> answers;
    panel->init({.Gems = 900}, [&](bool useCloud) { answers.push_back(useCloud); });
    // Choosing a side only opens the second step, with that side's gems, and btnCancel leads back.
    // Nothing is reported before btnConfirm, so the abandoned local choice leaves no answer.
    panel->btnUseLocal();
    EXPECT_EQ(panel->txtConfirmGems->text, "12");
    panel->btnCancel();
    EXPECT_FALSE(panel->dialogStep2->IsActive());
    panel->btnUseCloud();
    EXPECT_EQ(panel->txtConfirmGems->text, "900");
    panel->btnConfirm();
    Step();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(panel);
}

// Turns two digits into one byte, "2b" into 0x2b. The number of digits must be even, since
// remove_prefix may not go past the end.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    }
    return bytes;
}

TEST_F(SyncTest, TheEnvelopeIsCfb128) {
    // NIST SP 800-38A, F.3.13: key, vector and the four blocks.
    EXPECT_EQ(NetEnc::decContent(FromHex("2b7e151628aed2a6abf7158809cf4f3c000102030405060708090a0b0c0d0e0f"
                                         "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                         "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6")),
              FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710"));
    // Key and vector take 32 bytes, and the text is filled up to whole blocks of 16: 20 characters
    // take 32 + 32 = 64, while 16 need no further block. Encrypting the same text again must give
    // a different envelope.
    for (const auto& [length, size] : {std::pair{0u, 32u}, {16u, 48u}, {20u, 64u}}) {
        const std::string text(length, 'x');
        const std::string envelope = NetEnc::encContent(text);
        EXPECT_EQ(envelope.size(), size);
        EXPECT_EQ(NetEnc::decContent(envelope), text);
        EXPECT_NE(NetEnc::encContent(text), envelope);
    }
    // Five bytes cannot even hold the key and the vector.
    EXPECT_THROW(NetEnc::decContent("short"), std::invalid_argument);

    Runner().test("there and back");
    Wait(1);
    EXPECT_TRUE(Logged("there and back"));
}

}  // namespace
}  // namespace tumbra
