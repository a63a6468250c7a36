/*
 * Starts clips by name on the mixer; fixed, random and skin-chosen names meet in `LoadAndPlay`,
 * while the looped chest sound goes straight to the mixer. The chest and the shaman both silence
 * the music through its volume. `StopChestOpeningBg` restores it, but after `PlayShamanPower` the
 * caller has to call `SetMusicOn`.
 */
#include "core/sound/SoundTrigger.h"

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/sound/Mixer.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {
SoundTrigger& SoundTrigger::Instance() {
    return Single<SoundTrigger>();
}

void SoundTrigger::StartChestOpeningBg() {
    Mixer::PlayLooped("ChestOpeningBg");
    TurnMusicOff();
}

void SoundTrigger::StopChestOpeningBg() {
    Mixer::StopEffects();
    SetMusicOn();
}

void SoundTrigger::PlayBlockEat() {
    LoadAndPlay(DecorRandom().Int(0, 2) == 1 ? "BlockEat2" : "BlockEat1");
}

void SoundTrigger::PlayShamanPower() {
    TurnMusicOff();
    LoadAndPlay("ShamanPower");
}

void SoundTrigger::TurnMusicOff() {
    Mixer::SetMusicVolume(0);
}

void SoundTrigger::SetMusicOn() {
    Mixer::SetMusicVolume(1);
}

void SoundTrigger::LoadAndPlay(std::string_view name) {
    if (!name.empty()) Mixer::Play(name);
}

void SoundTrigger::LoadAndPlaySkin(SkinSFX_Type type) {
    LoadAndPlay(CurrentSkin().GetSFX(type));
}

// Takes the name by value, so the routine owns its text while it waits.
Routine SoundTrigger::PlayDelayed(float waitTime, std::string clipName) {
    co_await Seconds(waitTime);
    LoadAndPlay(clipName);
}

std::string SoundTrigger::randomPopping() {
    // The upper bound is exclusive, so 8 yields 1 to 7.
    return "popping" + std::to_string(DecorRandom().Int(1, poppingSoundsPlusOne));
}

TUMBRA_COMPONENT(SoundTriggerLite);

void SoundTriggerLite::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("PlayButtonClick", &SoundTriggerLite::PlayButtonClick);
}

void SoundTriggerLite::PlayButtonClick() {
    SoundTrigger::Instance().PlayButtonClick();
}

}  // namespace tumbra
