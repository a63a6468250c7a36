#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tumbra {

/// What the command line asks of the game or of the driver.
struct Options {
    struct Size {
        int width;
        int height;
    };

    std::optional<std::string> dataFolder;
    std::optional<Size> size;
    std::optional<std::uint64_t> seed;
    bool developmentBuild = false;
    std::string scene;
};

struct Program {
    const char* name;
    const char* description;
    std::function<void(const Options& options)> run;
    /// Declares the program's own options, beside the game's.
    std::function<void(CLI::App& parser)> declareMore = {};
};

/// The body of `main`: reads the options and runs the program. A bad option or an exception becomes one line
/// on standard error. Returns the exit status.
int RunProgram(const Program& program, int argc, const char* const* argv);

}  // namespace tumbra
