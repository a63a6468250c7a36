/*
 * Answers the questions of the Skin interface by picking among the fields that Describe registers.
 * The picking goes through three helpers: EntryOr gives a fallback for an index out of range,
 * EntryOrFirst gives the first entry, and OfBooster chooses by booster. Bad sizes, colors and
 * types therefore end in a first entry or an empty value, not in a read past the list.
 * GetTutorialAnimation differs, as it goes by the profile's selected skin and not by a field.
 */
#include "progression/skins/ClassicSkin.h"

#include <array>

#include "core/state/UserPref.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

/// By `UserPref::selectedSkinIndex`.
constexpr std::array kTutorialAnimations{"Prefabs/Skin/pnlTutorialAnim_Classic",
                                         "Prefabs/Skin/pnlTutorialAnim_Neko"};

// The signed size from std::ssize keeps the comparison with a negative index correct. Without a
// given fallback the result is a default value: an empty string, or a null pointer for a list of
// paths.
template <class List>
typename List::value_type EntryOr(const List& list, int index, typename List::value_type fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

template <class T>
T EntryOrFirst(const std::vector<T>& list, int index) {
    // In a list of five, index 7 gives entry 0; an empty list gives a default value, since the
    // inner call finds no entry 0 either.
    return EntryOr(list, index, EntryOr(list, 0));
}

// Booster values count from 1: 1 gives the smasher's value, 2 the charger's and 3 the collector's.
// A value of 0 becomes index -1 and gives an empty result.
template <class T>
T OfBooster(BoosterName type, const T& smasher, const T& charger, const T& collector) {
    return EntryOr(std::array{smasher, charger, collector}, static_cast<int>(type) - 1);
}

}  // namespace

TUMBRA_COMPONENT(ClassicSkin);

void ClassicSkin::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("brickListB", &ClassicSkin::brickListB);
    type.Field("brickListY", &ClassicSkin::brickListY);
    type.Field("brickListP", &ClassicSkin::brickListP);
    type.Field("brickListL", &ClassicSkin::brickListL);
    type.Field("brickListG", &ClassicSkin::brickListG);
    type.Field("brickListBlowing", &ClassicSkin::brickListBlowing);
    type.Field("brickListPresent", &ClassicSkin::brickListPresent);
    type.Field("nextRowBricks", &ClassicSkin::nextRowBricks);
    type.Field("Effect_RowDestroy", &ClassicSkin::Effect_RowDestroy);
    type.Field("Effect_RowHighlight", &ClassicSkin::Effect_RowHighlight);
    type.Field("BlockEyesLookingUp", &ClassicSkin::BlockEyesLookingUp);
    type.Field("BlockEyesWink", &ClassicSkin::BlockEyesWink);

    // Two sets of names run side by side in these fields: Blowing goes with the charger, and
    // CleanColor or ClearColors with the collector. The getters below pair them by argument order.
    type.Field("boosterSmasher", &ClassicSkin::boosterSmasher);
    type.Field("boosterCharger", &ClassicSkin::boosterCharger);
    type.Field("boosterCollector", &ClassicSkin::boosterCollector);
    type.Field("spriteLockedSmasherIcon", &ClassicSkin::spriteLockedSmasherIcon);
    type.Field("spriteLockedBlowingIcon", &ClassicSkin::spriteLockedBlowingIcon);
    type.Field("spriteLockedCleanColorIcon", &ClassicSkin::spriteLockedCleanColorIcon);
    type.Field("spriteSunnySmasherIcon", &ClassicSkin::spriteSunnySmasherIcon);
    type.Field("spriteSunnyBlowingIcon", &ClassicSkin::spriteSunnyBlowingIcon);
    type.Field("spriteSunnyCleanColorIcon", &ClassicSkin::spriteSunnyCleanColorIcon);
    type.Field("spriteGlowSmasherIcon", &ClassicSkin::spriteGlowSmasherIcon);
    type.Field("spriteGlowBlowingIcon", &ClassicSkin::spriteGlowBlowingIcon);
    type.Field("spriteGlowCleanColorIcon", &ClassicSkin::spriteGlowCleanColorIcon);
    type.Field("BoosterSpriteCleanColor", &ClassicSkin::BoosterSpriteCleanColor);
    type.Field("BoosterCleanBoardPrefab", &ClassicSkin::BoosterCleanBoardPrefab);
    type.Field("BoosterBlowingPrefab", &ClassicSkin::BoosterBlowingPrefab);
    type.Field("BoosterClearColorsPrefab", &ClassicSkin::BoosterClearColorsPrefab);
    type.Field("txtKeyOfSmasher", &ClassicSkin::txtKeyOfSmasher);
    type.Field("txtKeyOfBlowing", &ClassicSkin::txtKeyOfBlowing);
    type.Field("txtKeyOfCleanColor", &ClassicSkin::txtKeyOfCleanColor);
    type.Field("txtKeyOfSmasherDesc", &ClassicSkin::txtKeyOfSmasherDesc);
    type.Field("txtKeyOfBlowingDesc", &ClassicSkin::txtKeyOfBlowingDesc);
    type.Field("txtKeyOfCleanColorDesc", &ClassicSkin::txtKeyOfCleanColorDesc);
    type.Field("txtKeyOfSmasherTip", &ClassicSkin::txtKeyOfSmasherTip);
    type.Field("txtKeyOfBlowingTip", &ClassicSkin::txtKeyOfBlowingTip);
    type.Field("txtKeyOfCleanColorTip", &ClassicSkin::txtKeyOfCleanColorTip);

    type.Field("spriteMonsterOutline", &ClassicSkin::spriteMonsterOutline);
    type.Field("spriteMonsterEar", &ClassicSkin::spriteMonsterEar);
    type.Field("spriteMonsterArm", &ClassicSkin::spriteMonsterArm);
    type.Field("spriteMonsterLeg", &ClassicSkin::spriteMonsterLeg);
    type.Field("spriteMonsterMouth", &ClassicSkin::spriteMonsterMouth);
    type.Field("spriteMonsterLip", &ClassicSkin::spriteMonsterLip);
    type.Field("spriteMonsterTopTeeth", &ClassicSkin::spriteMonsterTopTeeth);
    type.Field("spriteMonsterBottomTeeth", &ClassicSkin::spriteMonsterBottomTeeth);
    type.Field("spriteMonsterNose", &ClassicSkin::spriteMonsterNose);
    type.Field("spriteMonsterTail", &ClassicSkin::spriteMonsterTail);
    type.Field("sfxDestroyRow", &ClassicSkin::sfxDestroyRow);
    type.Field("sfxMonsterEat", &ClassicSkin::sfxMonsterEat);
}

Template ClassicSkin::GetBlowingBrick(int size) const {
    // Sizes count from 1, so size 2 reads entry 1. Size 0 and sizes past the end get entry 0.
    return EntryOrFirst(brickListBlowing, size - 1);
}

Template ClassicSkin::GetPresentBrick(int size) const {
    return EntryOrFirst(brickListPresent, size - 1);
}

Template ClassicSkin::GetColoredBrick(int color, int size) const {
    // The color falls back first and the size second: color 9 with size 2 gives the second brick
    // of brickListB. The temporary lists live until the brick has been copied out, because the
    // helper returns by value.
    return EntryOrFirst(EntryOrFirst(GetColoredBrickList(), color), size - 1);
}

std::vector<std::vector<Template>> ClassicSkin::GetColoredBrickList() const {
    // The position is the color number, 0 for brickListB up to 4 for brickListG. A new order here
    // would change what every color draws, and the eye and booster pictures, which are also looked
    // up by color, would have to follow.
    return {brickListB, brickListY, brickListP, brickListL, brickListG};
}

Picture ClassicSkin::GetEyeSprite(bool lookUp, int color) const {
    return EntryOrFirst(lookUp ? BlockEyesLookingUp : BlockEyesWink, color);
}

Picture ClassicSkin::GetBoosterIcon(BoosterName type, SkinBoosterIconType iconType) const {
    // The rows follow the numeric values of SkinBoosterIconType: 0 plain, 1 locked, 2 sunny, 3
    // glow. The booster is settled within each row first, and the icon type then picks the row.
    const std::array variants{
        OfBooster(type, boosterSmasher, boosterCharger, boosterCollector),
        OfBooster(type, spriteLockedSmasherIcon, spriteLockedBlowingIcon, spriteLockedCleanColorIcon),
        OfBooster(type, spriteSunnySmasherIcon, spriteSunnyBlowingIcon, spriteSunnyCleanColorIcon),
        OfBooster(type, spriteGlowSmasherIcon, spriteGlowBlowingIcon, spriteGlowCleanColorIcon)};
    // An unknown icon type gives an empty picture; it does not fall back to the plain icon.
    return EntryOr(variants, static_cast<int>(iconType));
}

Picture ClassicSkin::GetBoosterSpriteCleanColor(int color) const {
    return EntryOrFirst(BoosterSpriteCleanColor, color);
}

Template ClassicSkin::GetBoosterPrefab(BoosterName type) const {
    // BoosterCleanBoardPrefab stands in the smasher's place, so booster value 1 gets it.
    return OfBooster(type, BoosterCleanBoardPrefab, BoosterBlowingPrefab, BoosterClearColorsPrefab);
}

std::string ClassicSkin::GetBoosterName(BoosterName type) const {
    // The stored string is returned as it is; no text is looked up here.
    return OfBooster(type, txtKeyOfSmasher, txtKeyOfBlowing, txtKeyOfCleanColor);
}

std::string ClassicSkin::GetBoosterDesc(BoosterName type) const {
    return OfBooster(type, txtKeyOfSmasherDesc, txtKeyOfBlowingDesc, txtKeyOfCleanColorDesc);
}

std::string ClassicSkin::GetBoosterTip(BoosterName type) const {
    return OfBooster(type, txtKeyOfSmasherTip, txtKeyOfBlowingTip, txtKeyOfCleanColorTip);
}

std::string ClassicSkin::GetSFX(SkinSFX_Type type) const {
    // Type 0 gives the row sound and 1 the eating sound; any other gives an empty string.
    return EntryOr(std::array{sfxDestroyRow, sfxMonsterEat}, static_cast<int>(type));
}

Picture ClassicSkin::GetSprite(SkinSprite_Type type) const {
    // The order must match the numeric values of SkinSprite_Type, from 0 for the outline to 9 for
    // the tail. A part added to the enum needs its picture at the same place here, or the parts
    // after it shift.
    const std::array parts{spriteMonsterOutline,  spriteMonsterEar,         spriteMonsterArm,
                           spriteMonsterLeg,      spriteMonsterMouth,       spriteMonsterLip,
                           spriteMonsterTopTeeth, spriteMonsterBottomTeeth, spriteMonsterNose,
                           spriteMonsterTail};
    return EntryOr(parts, static_cast<int>(type));
}

Template ClassicSkin::GetTutorialAnimation() const {
    const char* path = EntryOr(kTutorialAnimations, CurrentProfile().selectedSkinIndex);
    // A skin index without a path leaves a null pointer, which becomes an empty Template and is
    // not passed to Load.
    return path ? Template::Load(path) : Template();
}

}  // namespace tumbra
