#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/GameModeEnum.h"
#include "platform/Random.h"
#include "tools/drive/Driver.h"

namespace tumbra {

struct SoakSettings {
    std::uint64_t seed = 1;
    int games = 10;
    std::vector<GameModeEnum> modes{GameModeEnum::Normal, GameModeEnum::TimeBased, GameModeEnum::MoveBased};
    std::vector<std::string> themes{"default", "winter"};
    /// Where every step of the run goes, for tumbra-drive; nowhere when empty.
    std::string script;
};

/// Thrown when the soak finds a fault. Its text names the fault, the seed and the steps to it.
class SoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays game after game on one data folder by the input of a restless player, and checks the game after
/// every input. Game k takes the k-th mode and theme in turn. The same settings give the same games.
class Soak {
public:
    Soak(Driver& driver, SoakSettings settings);

    /// Throws `SoakFailure` at the first fault.
    void Run();

private:
    void PlayGame(int game);
    void Do(const std::string& line);
    void Check();
    void PrintFigures(int game);
    [[noreturn]] void Fail(const std::string& fault);

    Driver& driver_;
    SoakSettings settings_;
    platform::Random random_;
    int game_ = 0;
    std::vector<std::string> steps_;  ///< Of the game under way.
    std::ofstream script_;
    bool wasSettled_ = false;
    std::optional<int> endScore_;  ///< Once the game under way has ended.
    std::string figures_;
};

}  // namespace tumbra
