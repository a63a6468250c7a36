/*
 * Copies the current skin's pictures onto the monster's outline, its organs and the next row's
 * marks. The same OnSkinChanged runs at creation, at start and on each skinChangedEvent, and it
 * overwrites the pictures, so repeating it does no harm.
 */
#include "progression/skins/BoardMonsterCustomize.h"

#include <utility>

#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {
namespace {

using enum SkinSprite_Type;

// Paths are relative to MonsterOrgans and must match the scene's object names. Left and right
// limbs share one picture, and the lips and teeth sit below the mouth.
constexpr std::pair<std::string_view, SkinSprite_Type> kOrgans[] = {
    {"MonsterLeftEar", MONSTER_EAR},
    {"MonsterRightEar", MONSTER_EAR},
    {"MonsterLeftArm", MONSTER_ARM},
    {"MonsterRightArm", MONSTER_ARM},
    {"MonsterLeftLeg", MONSTER_LEG},
    {"MonsterRightLeg", MONSTER_LEG},
    {"pnlMonsterMouth", MONSTER_MOUTH},
    {"pnlMonsterMouth/imgMonsterLips", MONSTER_LIP},
    {"pnlMonsterMouth/imgMonsterTopTeeth", MONSTER_TOP_TEETH},
    {"pnlMonsterMouth/imgMonsterBottomTeeth", MONSTER_BOTTOM_TEETH},
    {"MonsterNose", MONSTER_NOSE},
    {"MonsterTail", MONSTER_TAIL},
};

/// Where a mark's name holds its width: "NextRowBrick_3".
constexpr std::size_t kWidthDigit = 13;

// The digit counts from 1 and the list from 0, so "NextRowBrick_3" takes entry 2. One digit is
// read, which limits widths to 9.
void RedressMark(Object& mark, const std::vector<Template>& looks) {
    // The look is a template, so an inactive copy is made just to read its picture and is then
    // destroyed.
    Object& model = Instantiate(looks.at(mark.Name().at(kWidthDigit) - '1'), {.active = false});
    mark.Get<Sprite>().picture = model.Get<Sprite>().picture;
    model.DestroyNow();
}

}  // namespace

TUMBRA_COMPONENT(BoardMonsterCustomize);

void BoardMonsterCustomize::OnStart() {
    SingletonManager::Instance().SkinManager().skinChangedEvent.Subscribe(*this, [this] { OnSkinChanged(); });
    // Dressing again after subscribing catches a skin change made since OnCreate, when nothing was
    // listening yet.
    OnSkinChanged();
}

void BoardMonsterCustomize::OnSkinChanged() {
    const Skin& skin = CurrentSkin();
    Owner().Get<Sprite>().picture = skin.GetSprite(MONSTER_OUTLINE);
    const Object& organs = Owner().Child("MonsterOrgans");
    for (const auto& [path, part] : kOrgans) {
        organs.Child(path).Get<Sprite>().picture = skin.GetSprite(part);
    }

    const std::vector<Template> marks = skin.GetNextBrickList();
    // Without a Main the list is not handed over, but the marks already in the scene are still
    // redressed.
    if (const Handle<Main> main = SingletonManager::Instance().Main()) main->brickNextList = marks;
    for (const Handle<Object>& mark : FindTagged(kNextBrickTag)) {
        RedressMark(*mark, marks);
    }
}

}  // namespace tumbra
