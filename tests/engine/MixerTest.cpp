/*
 * Drives the mixer and reads back what reached the host's audio. Muting and volume are kept apart,
 * so a volume set while muted is heard once the mute ends, and a relaunch drops loops and mutes.
 */
#include "engine/data/Fields.h"
#include "engine/sound/Mixer.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using MixerTest = EngineTest;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(MixerTest, MutesAndVolumesLeaveEachOtherAlone) {
    Mixer::MuteMusic(true);
    Mixer::SetMusicVolume(0.4f);
    EXPECT_EQ(host.audio.musicVolume, 0);
    EXPECT_EQ(host.audio.effectVolume, 1);
    Mixer::MuteMusic(false);
    Mixer::MuteEffects(true);
    EXPECT_EQ(host.audio.musicVolume, 0.4f);
    EXPECT_EQ(host.audio.effectVolume, 0);
    EXPECT_THROW(Mixer::Play("NoSuchClip"), DataError);
}

TEST_F(MixerTest, MusicThatIsPlayingIsNotRestarted) {
    Mixer::PlayMusic("Music");
    // Takes the recorded track out, so that a second start of the same music would leave a new
    // record for the last check to find.
    EXPECT_THAT(std::exchange(host.audio.music, ""), HasSubstr("Music"));
    Mixer::PlayMusic("Music");
    EXPECT_EQ(host.audio.music, "");
}

TEST_F(MixerTest, ALaunchLoadsTheEffectsAndForgetsTheLastRun) {
    EXPECT_THAT(host.audio.loaded, Contains(HasSubstr("BlockRelease")));
    EXPECT_THAT(host.audio.loaded, Not(Contains(HasSubstr("Sounds/Music"))));

    Mixer::PlayLooped("ChestOpeningBg");
    Mixer::MuteEffects(true);
    EXPECT_EQ(host.audio.loops.size(), 1u);
    Relaunch();
    EXPECT_TRUE(host.audio.loops.empty());
    EXPECT_EQ(host.audio.effectVolume, 1);
}

}  // namespace
}  // namespace tumbra
