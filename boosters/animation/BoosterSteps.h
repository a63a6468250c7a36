#pragma once

#include <optional>
#include <string_view>

#include "boosters/inventory/BoosterName.h"
#include "core/state/BoardMatrix.h"
#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

namespace tumbra {

class Object;

/// What the boosters' animations have in common. They know bricks by id and take their places from the
/// matrix: an object may still be on its way when a tip starts a booster, and a change of skin replaces them
/// all.
namespace booster_steps {

/// Where the figures fly, in front of the bricks and the HUD.
inline constexpr float kFigureDepth = -5;

/// Where the target stands; nothing once it has left the board, even if its object still lingers.
std::optional<PlacedBrick> Locate(const Handle<Object>& target);
/// Tells the player that the booster has found nothing to work on.
void ReportNoTarget(std::string_view textKey);

/// Holds the board and the clock until `End`, and records the use.
void Begin(BoosterName name);
void End(BoosterName name);
bool IsRunning(BoosterName name);
/// Takes one from the stock, and saves the stock and the game.
void Spend(BoosterName name);

/// Makes the current skin's figure of the booster over the HUD object of that name.
Object& LaunchFigure(BoosterName name, std::string_view buttonName);
/// Runs a routine that ends with the game scene.
void Run(Routine routine);

}  // namespace booster_steps
}  // namespace tumbra
