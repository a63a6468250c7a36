/*
 * Holds one skin's templates, pictures, sounds and text strings in private fields and answers the
 * Skin interface from them. The fields have no setters here; Describe registers them by name. The
 * getters are const and return by value, so a caller can't change the skin through an answer.
 */
#pragma once

#include "progression/skins/Skin.h"

namespace tumbra {

/// A skin whose every answer is a setting of its template. Both shipped skins are one of these.
class ClassicSkin : public Skin {
public:
    static void Describe(Describer& type);

    Template GetRowDestroyEffect() const override { return Effect_RowDestroy; }
    Template GetRowHighlightEffect() const override { return Effect_RowHighlight; }
    Template GetBlowingBrick(int size) const override;
    Template GetPresentBrick(int size) const override;
    // An unknown color is served from brickListB and an unknown size by the first brick of the
    // color's list, so a brick comes back unless that list is empty.
    Template GetColoredBrick(int color, int size) const override;
    std::vector<std::vector<Template>> GetColoredBrickList() const override;
    // By width, from 1: BoardMonsterCustomize takes entry 2 for a mark of width 3 and needs an
    // entry for each width that is marked.
    std::vector<Template> GetNextBrickList() const override { return nextRowBricks; }
    Picture GetEyeSprite(bool lookUp, int color) const override;

    Picture GetBoosterIcon(BoosterName type, SkinBoosterIconType iconType) const override;
    Picture GetBoosterSpriteCleanColor(int color) const override;
    Template GetBoosterPrefab(BoosterName type) const override;
    std::string GetBoosterName(BoosterName type) const override;
    std::string GetBoosterDesc(BoosterName type) const override;
    std::string GetBoosterTip(BoosterName type) const override;

    std::string GetSFX(SkinSFX_Type type) const override;
    Picture GetSprite(SkinSprite_Type type) const override;
    // The one answer that depends on the profile and not on this object's fields.
    Template GetTutorialAnimation() const override;

private:
    // Each list goes by brick size, with size 1 first. The first entry also serves sizes outside
    // the list.
    std::vector<Template> brickListB, brickListY, brickListP, brickListL, brickListG;
    std::vector<Template> brickListBlowing, brickListPresent, nextRowBricks;
    Template Effect_RowDestroy, Effect_RowHighlight;
    // By color number, in the order of GetColoredBrickList.
    std::vector<Picture> BlockEyesLookingUp, BlockEyesWink;

    Picture boosterSmasher, boosterCharger, boosterCollector;
    // Each icon type has one picture per booster, in the order smasher, charger, collector.
    Picture spriteLockedSmasherIcon, spriteLockedBlowingIcon, spriteLockedCleanColorIcon;
    Picture spriteSunnySmasherIcon, spriteSunnyBlowingIcon, spriteSunnyCleanColorIcon;
    Picture spriteGlowSmasherIcon, spriteGlowBlowingIcon, spriteGlowCleanColorIcon;
    std::vector<Picture> BoosterSpriteCleanColor;
    Template BoosterCleanBoardPrefab, BoosterBlowingPrefab, BoosterClearColorsPrefab;
    std::string txtKeyOfSmasher, txtKeyOfBlowing, txtKeyOfCleanColor;
    std::string txtKeyOfSmasherDesc, txtKeyOfBlowingDesc, txtKeyOfCleanColorDesc;
    std::string txtKeyOfSmasherTip, txtKeyOfBlowingTip, txtKeyOfCleanColorTip;

    // One picture serves both the left and the right ear, arm or leg.
    Picture spriteMonsterOutline, spriteMonsterEar, spriteMonsterArm, spriteMonsterLeg, spriteMonsterMouth;
    Picture spriteMonsterLip, spriteMonsterTopTeeth, spriteMonsterBottomTeeth, spriteMonsterNose;
    Picture spriteMonsterTail;
    std::string sfxDestroyRow, sfxMonsterEat;
};

}  // namespace tumbra
