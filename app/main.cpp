/*
 * Passes the game's name, description and body to RunProgram, returning its status.
 */
#include "app/Options.h"
#include "app/WindowLoop.h"

int main(int argc, char** argv) {
    return tumbra::RunProgram(
        {"tumbra", "Slide the bricks, fill the rows, and keep them from reaching the top.",
         tumbra::PlayInWindow},
        argc, argv);
}
