/*
 * Shows a brick's eye sprites for a moment, on a timer, to make it blink or look up. `OnStart`
 * sets the timer and finds the colour that chooses the picture; each tick then decides anew
 * whether to act, which eyes move and for how long.
 */
#include "ui/decor/WinkAnimation.h"

#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {
namespace {

constexpr float kShortestPause = 2;
constexpr float kLongestPause = 10;
constexpr float kLookUpFromY = 6;
constexpr float kShortestBlink = 0.2f;
constexpr float kShortestLook = 0.3f;
constexpr float kLengthSpread = 0.2f;
constexpr int kFewestEyes = 2;

}  // namespace

TUMBRA_COMPONENT(WinkAnimation);

void WinkAnimation::OnStart() {
    if (Owner().Tag() != kBrickTag) {
        worksForMe = false;
        return;
    }
    const float firstPause = DecorRandom().Float(kShortestPause, kLongestPause);
    // The interval is drawn once, so a brick keeps its own rhythm while its neighbours keep
    // others.
    CallEvery(firstPause, DecorRandom().Float(kShortestPause, kLongestPause), [this] { WaitAndStartWink(); });
    const BrickFeature* feature = GameData::SingleInstance().FindFeature(BrickIdOf(Owner()).value_or(0));
    // Without a feature the colour stays `kNoColor`, and each tick returns at once.
    if (feature) colorId = feature->BrickColorId;
}

void WinkAnimation::WaitAndStartWink() {
    if (!worksForMe || colorId == kNoColor || GameLogic::SingleInstance().levelOver.has_value()) return;
    const std::vector<Handle<Sprite>> sprites = Owner().Child(0).FindAllInChildren<Sprite>(true);
    // The first sprite is the body: three sprites mean two eyes.
    const int eyes = static_cast<int>(sprites.size()) - 1;
    if (eyes < kFewestEyes) return;

    const bool lookUp =
        !GameData::SingleInstance().GameChallengeMode && Owner().LocalPosition().y >= kLookUpFromY;
    const Picture picture = CurrentSkin().GetEyeSprite(lookUp, colorId);
    const float actionTime =
        (lookUp ? kShortestLook : kShortestBlink) + DecorRandom().Float(0, kLengthSpread);
    // Looking up moves all the eyes; a blink moves the first one or more, so a brick with two eyes
    // winks about half the time.
    const int movingEyes = lookUp ? eyes : DecorRandom().Int(1, eyes + 1);
    for (int index = 1; index <= movingEyes; ++index) {
        const Handle<Sprite> eye = sprites[index];
        if (picture) eye->picture = picture;
        eye->Owner().SetActive(true);
        // At most 0.5 s, against a pause of at least 2 s, so the eyes are hidden again before the
        // next tick.
        eye->CallAfter(actionTime, [eye] { eye->Owner().SetActive(false); });
    }
}

}  // namespace tumbra
