/*
 * Runs the soak from the command line and turns its outcome into an exit status. The settings live
 * in main, where the option parser fills them by reference before PlaySoak receives a copy.
 * PlaySoak sets up a host and a driver, runs the games and reports either the failure or the
 * number of games played.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Options.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/soak/Soak.h"

namespace tumbra {
namespace {

// Throws the parser's own error type, so that an unknown name counts as a mistake on the command
// line, like one that a built-in check turns away.
GameModeEnum ModeNamed(const std::string& name) {
    const std::optional<GameModeEnum> mode = ParseEnum<GameModeEnum>(name);
    if (!mode)
        throw CLI::ValidationError("--modes", "'" + name + "' is none of Normal, TimeBased, MoveBased");
    return *mode;
}

void DeclareSoakOptions(CLI::App& parser, SoakSettings& settings) {
    // Zero is refused, since a soak of no games would report success without having checked
    // anything.
    parser.add_option("--games", settings.games, "How many games to play")->check(CLI::PositiveNumber);
    parser
        .add_option_function<std::vector<std::string>>(
            "--modes",
            [&](const std::vector<std::string>& names) {
                // The settings start with all three modes, so these go first; otherwise the named
                // ones would be added behind them. The order given is kept, and it decides which
                // game gets which mode.
                settings.modes.clear();
                for (const std::string& name : names)
                    settings.modes.push_back(ModeNamed(name));
            },
            "The modes that the games take in turn: Normal, TimeBased, MoveBased")
        ->delimiter(',');
    parser.add_option("--themes", settings.themes, "The themes that the games take in turn: default, winter")
        ->delimiter(',')
        ->check(CLI::IsMember({"default", "winter"}));
    parser.add_option("--script", settings.script, "Writes every step to this file, for tumbra-drive")
        ->type_name("FILE");
}

int PlaySoak(const Options& options, SoakSettings settings) {
    const platform::TemporaryFolder scratch;
    HeadlessHost host(options.dataFolder.value_or(scratch.Path()));
    host.Apply(options);
    // Taken after the options are applied, so that the soak draws from the seed that the host
    // really has and a failure report names that same seed.
    settings.seed = host.seed;

    Driver driver(host);
    driver.Relaunch();
    try {
        tumbra::Soak(driver, settings).Run();
    } catch (const SoakFailure& failure) {
        std::cout << "FAILED: " << failure.what() << std::flush;
        // Both ways out shut the game down while the driver, the host and the scratch folder still
        // exist.
        driver.Game().Shutdown();
        return EXIT_FAILURE;
    }
    driver.Game().Shutdown();
    std::cout << settings.games << " games without a fault\n";
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tumbra

int main(int argc, char** argv) {
    tumbra::SoakSettings settings;
    int status = EXIT_SUCCESS;
    const int parsed = tumbra::RunProgram(
        {"tumbra-soak",
         "Plays Tumbra by the input of a restless player, game after game, and stops at the first fault with "
         "the seed and the steps that lead to it.",
         [&](const tumbra::Options& options) { status = tumbra::PlaySoak(options, settings); },
         [&](CLI::App& parser) { tumbra::DeclareSoakOptions(parser, settings); }},
        argc, argv);
    // An error from RunProgram comes first. Otherwise the soak's own status counts, which stays at
    // success if the soak never ran.
    return parsed != EXIT_SUCCESS ? parsed : status;
}
