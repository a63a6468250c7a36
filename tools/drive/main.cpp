/*
 * Reads driver commands from standard input, one a line, and writes each answer to standard
 * output. RunProgram hands the parsed options to Drive, which launches the game once and feeds
 * every command to that same run, so a command acts on what the earlier ones left behind.
 */
#include <iostream>

#include "app/Options.h"
#include "engine/base/Strings.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace tumbra {
namespace {

void Drive(const Options& options) {
    // Unless told otherwise, the driver stays away from the player's own data.
    const platform::TemporaryFolder scratch;
    // The folder is declared before the host, so it is destroyed after it.
    HeadlessHost host(options.dataFolder.value_or(scratch.Path()));
    host.Apply(options);

    Driver driver(host);
    driver.Relaunch(options.scene);
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer. The flush lets a program at the other end of a pipe read
        // each answer before it sends more.
        if (!Trim(line).empty()) std::cout << driver.Execute(line) << std::endl;
    }
    driver.Game().Shutdown();
}

}  // namespace
}  // namespace tumbra

int main(int argc, char** argv) {
    return tumbra::RunProgram({"tumbra-drive",
                               "Plays Tumbra without a window: one command a line in, one line of JSON out. "
                               "The command 'help' lists the others.",
                               tumbra::Drive},
                              argc, argv);
}
