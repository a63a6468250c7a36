// What bricks do while they stay on the board: they fall, and they fidget.

#include <algorithm>
#include <array>

#include "core/animation/Anim.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameEngine.h"
#include "core/board/GameLogic.h"
#include "core/input/FingerManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"
#include "hud/GUIManager.h"
#include "platform/Analytics.h"

namespace tumbra {
namespace {

using Severity = platform::Metrics::Severity;

constexpr float kFallSeconds = 0.3f;
constexpr float kFallStaggerSeconds = 0.03f;

// Heights to squash to, as absolute y scales.
constexpr std::array kIdleSquashes{0.2f, 0.4f, 0.8f};
constexpr float kIdleSquashSeconds = 0.3f;

// Writes to the log at error level whatever the severity; that only goes to the metrics.
void Report(Severity severity, const std::string& text) {
    Log::Error("{}", text);
    Service<platform::Metrics>().ErrorEvent(severity, text);
}

// The matrix has already settled when this runs, so a missing object costs the animation but not
// the fall itself.
void QueueFall(const Fall& fall) {
    const Handle<Object> object = FindBrickObject(fall.brickId);
    if (!object) {
        Report(Severity::Critical,
               fmt::format("FallFreeBricks Error Detail: brickId{} theme: {}gameobject found ? False\n"
                           "Current gameobjects on the board matrix : \n{}",
                           fall.brickId, CurrentProfile().CurrentActiveTheme,
                           GameLogic::SingleInstance().printMatrix("")));
        return;
    }
    // Higher rows start a little later: a stagger of 2 waits 0.06 seconds.
    const float delay = static_cast<float>(fall.stagger) * kFallStaggerSeconds;
    Anim::QueueTween(object, {fall.brickId, AnimTypeEnum::FallFreeBricks}, TweenCommand::MoveBy,
                     {.amount = Vec3(0, -fall.rows, 0),
                      .options = {.time = kFallSeconds, .delay = delay, .ease = Ease::OutBounce}});
}

}  // namespace

// One call is enough, as `SettleBoard` lets each brick drop all the way. False means that nothing
// was floating and no animation was queued.
bool GameEngine::FallFreeBricks() {
    const std::vector<Fall> falls = SettleBoard(GameData::SingleInstance().boardMatrix);
    std::ranges::for_each(falls, QueueFall);
    return !falls.empty();
}

// Does its work only while the `CleanColor` booster is unlocked; otherwise the last stored colour
// stays. The id is used twice: to look up the colour for `GameData` and to tint the booster's
// background.
void GameEngine::FindDominantColorOnBoard() {
    GameData& data = GameData::SingleInstance();
    const auto isCollector = [](const Booster& booster) {
        return booster.BoosterName == BoosterName::CleanColor && booster.Unlocked;
    };
    if (std::ranges::none_of(data.CurrentGameBoosters.BoosterList, isCollector)) return;

    const int colorId = DominantColorId(data.boardMatrix, data.CurrentLevelBrickFeatureList);
    data.CurrentDominantBrickColor = Constants::colorList.at(colorId);
    GUIManager::SingleInstance().ChangeBoosterBackgroundDominantColor(colorId);
}

// Purely visual: matrix and features stay as they are. The random picks come from `DecorRandom`,
// not from the `BoardRandom` that plans the rows. With no movable brick it stops before `Pick`
// gets an empty list.
void GameEngine::IdleAnimateOneBlock() {
    const std::vector<int> movable = FingerManager::SingleInstance().getMovableBlocks();
    if (movable.empty()) return;

    const Handle<Object> object = FindBrickObject(DecorRandom().Pick(movable));
    if (!object) {
        Report(Severity::Debug, "IdleAnimateOneBlock Exception message:IdleAnimateOneBlock exception : True");
        return;
    }
    // Only the height changes, because the x scale carries the brick's width.
    Vec3 squashed = object->LocalScale();
    squashed.y = DecorRandom().Pick(kIdleSquashes);
    tween::ScaleTo(*object, squashed, {.time = kIdleSquashSeconds, .ease = Ease::Punch});
}

}  // namespace tumbra
