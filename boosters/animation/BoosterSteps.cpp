/*
 * Holds the steps that the boosters' animations share, so that each animation adds only its own
 * flight and effect. A use runs through Locate, Begin, LaunchFigure and the routines started with
 * Run, and closes with Spend and End. Begin and End must come in pairs for the same name, as they
 * register and remove the same animation type and hold and release the same clock hold.
 */
#include "boosters/animation/BoosterSteps.h"

#include "boosters/inventory/BoosterManager.h"
#include "boosters/use/BoosterEvent.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/state/GameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "progression/skins/SkinManager.h"
#include "ui/localization/Localized.h"

namespace tumbra::booster_steps {
namespace {

/// Where a figure comes from while the booster bar is hidden.
constexpr Vec2 kBelowBoard{3.5f, -3};

// A name other than the first two counts as the colour collector, so a new booster needs a case of
// its own here.
AnimTypeEnum AnimTypeOf(BoosterName name) {
    if (name == BoosterName::CleanBoard) return AnimTypeEnum::BoosterSmashBlocks;
    return name == BoosterName::BlowingBrick ? AnimTypeEnum::BoosterBlowing : AnimTypeEnum::BoosterCleanColor;
}

}  // namespace

std::optional<PlacedBrick> Locate(const Handle<Object>& target) {
    // An empty handle and an object without a brick id both end as nothing.
    const std::optional<int> id = target ? BrickIdOf(*target) : std::nullopt;
    return id ? GameData::SingleInstance().boardMatrix.Find(*id) : std::nullopt;
}

void ReportNoTarget(std::string_view textKey) {
    SingletonManager::Instance().CanvasManager()->ShowGameMessage(Localized(textKey));
}

void Begin(BoosterName name) {
    AnimTimingManager::SingleInstance().AddBoosterAnimation(AnimTypeOf(name));
    SingletonManager::Instance().GameEngineTimeBased()->Hold(ClockHold::Booster);
    // Records the use but leaves the count alone; that falls in Spend, once the booster has done
    // its work.
    BoosterManager::SingleInstance().UseBooster(name);
}

void End(BoosterName name) {
    AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeOf(name));
    SingletonManager::Instance().GameEngineTimeBased()->Release(ClockHold::Booster);
}

bool IsRunning(BoosterName name) {
    // Asks the timing manager instead of keeping a flag, so the answer follows Begin and End.
    return !AnimTimingManager::SingleInstance().IsAnimTypeAllowed(AnimTypeOf(name));
}

void Spend(BoosterName name) {
    GameBoosters& stock = GameData::SingleInstance().CurrentGameBoosters;
    --stock.Get(name).Count;
    IOManager::SingleInstance().SaveGameBooster(stock, false);
    // The stock and the game are saved separately, so callers change the board before they call
    // Spend.
    IOManager::SingleInstance().SaveGameProgress();
}

Object& LaunchFigure(BoosterName name, std::string_view buttonName) {
    const Handle<Object> button = FindObject(buttonName);
    // Only x and y come from the button; the depth is replaced to bring the figure to the front.
    const Vec2 start = button ? Vec2(button->Position()) : kBelowBoard;
    return Instantiate(CurrentSkin().GetBoosterPrefab(name), {.position = Vec3(start, kFigureDepth)});
}

void Run(Routine routine) {
    SingletonManager::Instance().BoosterEvent()->StartRoutine(std::move(routine));
}

}  // namespace tumbra::booster_steps
