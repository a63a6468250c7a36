/*
 * Plays game after game as a loop of `AwaitTurn` and `Move`. `AwaitTurn` brings the game to a
 * state where a brick can be dragged, and `Move` relies on that state.
 */
#include "tools/drive/BoardPlayer.h"

#include "core/SingletonManager.h"
#include "core/board/GameLogic.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "tools/drive/BoardPlay.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {
namespace {

constexpr int kMostWaits = 60;
constexpr double kSecondsPerWait = 1;

}  // namespace

void BoardPlayer::AwaitTurn() {
    for (int waits = 0; waits < kMostWaits; ++waits) {
        if (NeedsNewGame()) {
            StartGame(driver_, GameModeEnum::Normal);
            ++games_;
        }
        // `WaitForBoard` also succeeds when the game has ended, hence the second test; the next
        // round then starts a new game.
        if (WaitForBoard(driver_, kSecondsPerWait) && !NeedsNewGame()) return;
        if (UILoader::Instance().HasDialogShowing()) driver_.Back();
    }
    throw DriveError("the board stays busy:\n" + GameLogic::SingleInstance().printMatrix(""));
}

// A settled board has no full row, so some brick can always move.
void BoardPlayer::Move() {
    const bool seeksClears = random_.Int(0, 100) < skill_;
    DragBrick(driver_, PickMove(GameData::SingleInstance().boardMatrix, seeksClears, random_).value());
}

bool BoardPlayer::NeedsNewGame() const {
    // With no game counted yet, even one that is already running is replaced.
    return games_ == 0 || !SingletonManager::Instance().Main() ||
           GameLogic::SingleInstance().levelOver.has_value();
}

}  // namespace tumbra
