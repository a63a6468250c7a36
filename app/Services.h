#pragma once

namespace tumbra {

class Registry;

/// Gives a new run the outside services that the game uses beyond those of the engine's `Host`.
void ProvideServices(Registry& registry);

/// While it lives, services report from threads of their own, as real ones do. It must end before the run
/// does. Without it everything happens on the main thread, in frames that repeat.
class ServiceThreads {
public:
    ServiceThreads();
    ~ServiceThreads();
    ServiceThreads(const ServiceThreads&) = delete;
    ServiceThreads& operator=(const ServiceThreads&) = delete;
};

}  // namespace tumbra
