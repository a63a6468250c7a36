#pragma once

#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The effects whose clip the skin chooses.
enum class SkinSFX_Type { ROW_DESTROY, MONSTER_EAT };
TUMBRA_ENUM_NAMES(SkinSFX_Type, ROW_DESTROY, MONSTER_EAT)

/// The one place that knows which clip belongs to which moment of the game.
class SoundTrigger {
public:
    static SoundTrigger& Instance();

    // Screens and rewards.
    void PlayButtonClick() { LoadAndPlay("UIClickTapHybrid"); }
    void PlayMaskModalMaskchanged() { LoadAndPlay("UIClickTapSubtle"); }
    void PlayLevelStartLite() { LoadAndPlay("LevelStartLite"); }
    void PlayGameOverText() { LoadAndPlay("LevelOverText"); }
    void PlayGemsEarned() { LoadAndPlay("GemsEarned"); }
    void PlayXpEarned() { LoadAndPlay("RankUpEffect"); }
    void PlayChestOpened() { LoadAndPlay("ChestOpened2"); }
    /// Loops the chest's own sound in place of the music.
    void StartChestOpeningBg();
    /// Stops every effect and brings the music back.
    void StopChestOpeningBg();

    // The board.
    void PlayBlockReleased() { LoadAndPlay("BlockRelease"); }
    void PlayBlockNoMove() { LoadAndPlay("BlockNoMove"); }
    void PlayDestroyRow() { LoadAndPlaySkin(SkinSFX_Type::ROW_DESTROY); }
    void PlayBlowingBurn() { LoadAndPlay("BlowingEffect3"); }
    void PlayComboEffect1() { LoadAndPlay("comboEffect1"); }
    void PlayPresentBlockCleared() { LoadAndPlay("PresentBlockCleared"); }
    void PlayBlockEat();
    void PlayMonsterTeethClose() { LoadAndPlaySkin(SkinSFX_Type::MONSTER_EAT); }
    /// The danger alarm is silent on purpose.
    void PlayBoardMonsterTeethClose() {}

    // Boosters, the shaman and winter.
    void PlayBlowingBooster() { LoadAndPlay("BlowingBooster3"); }
    void PlaySmasherBooster() { LoadAndPlay("SmasherBooster"); }
    void PlaySmasherBoosterHit() { LoadAndPlay("SmasherBoosterHit"); }
    void PlayColloectorEffect() { LoadAndPlay("CollectorGhost"); }
    void PlayCollectorJump() { LoadAndPlay("CollectorJump"); }
    void PlayCollectorBlockEat() { LoadAndPlay("CollectorBlockEat"); }
    void PlayRefillBoosterClingEffect() { LoadAndPlay("SFX_Button_Press"); }
    /// Silences the music until `SetMusicOn`.
    void PlayShamanPower();
    void PlayWindStorm() { LoadAndPlay("WinterWindStorm3"); }
    void PlaySnowBallHitImpact() { LoadAndPlay("SnowballImpact2"); }
    void PlaySnowBallReleaseEffect() { LoadAndPlay("SnowRelease"); }

    /// These two set the music's volume and leave the player's mute alone.
    void TurnMusicOff();
    void SetMusicOn();

    /// An empty name plays nothing.
    void LoadAndPlay(std::string_view name);
    void LoadAndPlaySkin(SkinSFX_Type type);
    Routine PlayDelayed(float waitTime, std::string clipName);
    /// The name of one of the popping clips, "popping1" to "popping7".
    std::string randomPopping();

    /// One more than the number of popping clips.
    int poppingSoundsPlusOne = 8;
};

/// Lets a template's button click without a handler of its own.
class SoundTriggerLite : public Component {
public:
    static void Describe(Describer& type);
    void PlayButtonClick();
};

}  // namespace tumbra
