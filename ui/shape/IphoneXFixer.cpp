/*
 * Adapts layouts to tall screens and places the level-up glow for every screen shape. On start it
 * sets the camera's height and, on a tall screen, moves the panels of whichever of the three known
 * scenes is active. During play `LevelUpChange` matches the top and bottom lines to the backdrop
 * shown, while `MakeLevelUpAhead` prepares the next line picture and the glow in advance.
 */
#include "ui/shape/IphoneXFixer.h"

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/TemplateAhead.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "hud/LevelBackdrop.h"
#include "hud/effects/LevelUpEffectOnUI.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

constexpr float kTallFromRatio = 2;
// Half of the visible height, so a tall screen shows 21.6 units from top to bottom.
constexpr float kTallHalfHeight = 10.8f;
/// In front of the HUD, as the other effects.
constexpr float kGlowDepth = -2;

struct Glow {
    Vec3 position;
    float size;
};

// The limits are tested from the tallest down, so the order matters. A ratio of 2.17 gives size
// 3.5, exactly 2 gives 3.6, and 16:9, at about 1.78, gives 3.35. The second limit is the one
// `IsIphoneX` uses.
Glow LevelUpGlowFor(float ratio) {
    if (ratio > 2.1f) return {{0.51f, 13.51f, kGlowDepth}, 3.5f};
    if (ratio >= kTallFromRatio) return {{0.34f, 13.51f, kGlowDepth}, 3.6f};
    if (ratio > 1.7f) return {{0.46f, 12.95f, kGlowDepth}, 3.35f};
    if (ratio > 1.6f) return {{0.21f, 12.95f, kGlowDepth}, 3.5f};
    return {{-0.75f, 12.84f, kGlowDepth}, 4};
}

// An unset handle is passed over, so each scene needs to fill in only the objects it has.
void Move(Handle<Object> object, Vec2 position) {
    if (object) object->SetAnchoredPosition(position);
}

void MoveY(Handle<Object> object, float y) {
    // The check is needed here too, because the present x is read before `Move` can look at the
    // handle.
    if (object) Move(object, {object->AnchoredPosition().x, y});
}

}  // namespace

TUMBRA_COMPONENT(IphoneXFixer);

void IphoneXFixer::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("LcPnlBeatScore", &IphoneXFixer::LcPnlBeatScore)
        .Field("LcPnlScore", &IphoneXFixer::LcPnlScore)
        .Field("LcPnlPause", &IphoneXFixer::LcPnlPause)
        .Field("LcPnlPiggyBank", &IphoneXFixer::LcPnlPiggyBank)
        .Field("LcPnlPresentPanel", &IphoneXFixer::LcPnlPresentPanel)
        .Field("LcPnlBottomMenu", &IphoneXFixer::LcPnlBottomMenu)
        .Field("LcImgBgGroundShapesContainer", &IphoneXFixer::LcImgBgGroundShapesContainer)
        .Field("LcImgBgGroundWinterShapesContainer", &IphoneXFixer::LcImgBgGroundWinterShapesContainer)
        .Field("LcImgTopLineBackground", &IphoneXFixer::LcImgTopLineBackground)
        .Field("LcImgBottomLineBackground", &IphoneXFixer::LcImgBottomLineBackground)
        .Field("pnlTutorialSecondStep", &IphoneXFixer::pnlTutorialSecondStep)
        .Field("pnlTutorialSecondStep_iphoneX", &IphoneXFixer::pnlTutorialSecondStep_iphoneX)
        .Field("LcImgTopLineSpriteList", &IphoneXFixer::LcImgTopLineSpriteList)
        .Field("LcImgTopLineSpriteList_Winter", &IphoneXFixer::LcImgTopLineSpriteList_Winter);
    type.Field("HomeImgTopLine", &IphoneXFixer::HomeImgTopLine)
        .Field("HomePnlSpecialOfferChest", &IphoneXFixer::HomePnlSpecialOfferChest)
        .Field("HomePnlRewarded", &IphoneXFixer::HomePnlRewarded)
        .Field("HomePnlPiggyBank", &IphoneXFixer::HomePnlPiggyBank)
        .Field("HomePnlShaman", &IphoneXFixer::HomePnlShaman);
    type.Field("StBtnFacebookLogout", &IphoneXFixer::StBtnFacebookLogout)
        .Field("StBtnBackButton", &IphoneXFixer::StBtnBackButton);
}

bool IphoneXFixer::IsIphoneX() {
    return Screen::Ratio() >= kTallFromRatio;
}

float IphoneXFixer::getScreenAspect() {
    return Screen::Ratio();
}

void IphoneXFixer::OnStart() {
    // Set on every screen, before the return below, so that a screen that is not tall gets the
    // default height.
    Camera::Main().SetHalfHeight(IsIphoneX() ? kTallHalfHeight : Camera::kDefaultHalfHeight);
    if (!IsIphoneX()) return;
    const std::string& scene = Scene::ActiveName();
    if (scene == Scenes::kGame) FixForLevelCommon();
    if (scene == Scenes::kHome) FixForHome();
    if (scene == Scenes::kSettings) FixForSettings();
}

void IphoneXFixer::FixForLevelCommon() {
    MoveY(LcPnlPause, -184);
    MoveY(LcPnlScore, -120);
    MoveY(LcPnlBeatScore, -184);
    MoveY(LcPnlPiggyBank, -300);
    MoveY(LcPnlPresentPanel, -300);
    MoveY(LcPnlBottomMenu, 116);
    MoveY(LcImgBgGroundShapesContainer, 322);
    MoveY(LcImgBgGroundWinterShapesContainer, 323);
    // These two lines have to be set in the game scene; unlike the panels above, they are used
    // without a check.
    LcImgTopLineBackground->Owner().SetActive(true);
    LcImgBottomLineBackground->Owner().SetActive(true);
    // The second tutorial step exists in two layouts, and the tall one takes the place of the
    // usual one.
    if (pnlTutorialSecondStep) pnlTutorialSecondStep->SetActive(false);
    if (pnlTutorialSecondStep_iphoneX) pnlTutorialSecondStep_iphoneX->SetActive(true);
}

void IphoneXFixer::FixForHome() {
    MoveY(HomeImgTopLine, -125);
    Move(HomePnlRewarded, {96, -339});
    Move(HomePnlSpecialOfferChest, {96, -339});
    Move(HomePnlPiggyBank, {96, -145});
    Move(HomePnlShaman, {-35, 183});
}

void IphoneXFixer::FixForSettings() {
    MoveY(StBtnBackButton, -80);
    MoveY(StBtnFacebookLogout, -80);
}

void IphoneXFixer::LevelUpChange() {
    if (!IsIphoneX()) return;
    const std::vector<Picture>& lines = TopLines();
    // In winter the bottom line takes its picture from the list of top lines, always entry 1, so
    // that list needs at least two pictures.
    if (CurrentProfile().IsWinter()) LcImgBottomLineBackground->picture = lines.at(1);
    // Without a known backdrop the top line keeps its picture. The backdrop's number is the index
    // into the list, and `at` throws if the list is too short.
    if (const auto backdrop = ShownBackdrop()) LcImgTopLineBackground->picture = lines.at(*backdrop);
}

const std::vector<Picture>& IphoneXFixer::TopLines() const {
    return CurrentProfile().IsWinter() ? LcImgTopLineSpriteList_Winter : LcImgTopLineSpriteList;
}

// The number is worked out from the sky picture now on the canvas, so the result follows what is
// shown and not a stored level.
std::optional<int> IphoneXFixer::ShownBackdrop() {
    return BackdropOfSky(SingletonManager::Instance().CanvasManager()->imgBgFon->picture);
}

Vec3 IphoneXFixer::ShowLevelUpEffect_Fixed() {
    const Glow glow = LevelUpGlowFor(Screen::Ratio());
    Object& effect = Instantiate(SingletonManager::Instance().Main()->templateLevelUpEffectOnUI,
                                 {.position = glow.position});
    // The size is given before the effect is made active.
    effect.Get<LevelUpEffectOnUI>().Instantiate(glow.size);
    effect.SetActive(true);
    return glow.position;
}

void IphoneXFixer::MakeLevelUpAhead() {
    const std::optional<int> backdrop = IsIphoneX() ? ShownBackdrop() : std::nullopt;
    // The picture after the present one, with the last wrapping round to 0. The list therefore
    // needs an entry for each of the `kBackdropCount` backdrops.
    if (backdrop) LcImgTopLineBackground->MakeAhead(TopLines().at((*backdrop + 1) % kBackdropCount));
    // The glow is prepared on every screen, tall or not. Template, position and size are the same
    // as in `ShowLevelUpEffect_Fixed`, so a change to one belongs in the other as well.
    const Glow glow = LevelUpGlowFor(Screen::Ratio());
    MakeAhead(Life(), SingletonManager::Instance().Main()->templateLevelUpEffectOnUI,
              {.position = glow.position},
              [size = glow.size](Object& effect) { effect.Get<LevelUpEffectOnUI>().Instantiate(size); });
}

}  // namespace tumbra
