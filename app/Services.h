#pragma once

namespace tumbra {

class Registry;

/// Gives a new run the outside services that the game uses beyond those of the engine's `Host`.
void ProvideServices(Registry& registry);

}  // namespace tumbra
