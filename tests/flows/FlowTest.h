#pragma once

#include <algorithm>

#include "core/state/GameModeEnum.h"
#include "tests/support/GameTest.h"

namespace tumbra {

/// The steps that a player takes from screen to screen. Each waits until it has arrived, and throws when it
/// does not.
class FlowTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Relaunches as a player who is past the tutorial and the welcome gift.
    void ArriveAtHome();
    /// From the home screen, until the first brick can be dragged.
    void StartGame(GameModeEnum mode = GameModeEnum::Normal);

    /// Taps a button as soon as it can be reached and has come to rest.
    void TapWhenReady(std::string_view button, double seconds = 10);
    void AwaitButton(std::string_view button, double seconds = 10);
    void AwaitScene(std::string_view scene);
    void AwaitMyTurn();
    void Await(std::string_view what, const std::function<bool()>& condition, double seconds = 10);

    /// One real drag that completes no row, if there is such a move.
    void PlayBadMove();
    /// Until the board is full.
    void PlayBadlyToTheEnd();
    /// Takes a pause-menu action that asks first, confirms it and waits for the loader.
    void PauseAndConfirm(std::string_view action);
    /// Sits through the XP dialog, and the chest with its cards, until the page's buttons can be reached.
    void ReachGameOverPage();

    /// Once the screen has settled, no text shows a marker, runs out of its box or lacks a glyph.
    void ExpectEveryTextReadable();
    /// Keeps the frame as NAME.png for a person to look at, when TUMBRA_SHOTS names a folder.
    void KeepShot(std::string_view name);

    static bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
    static bool Offers(std::string_view button) { return std::ranges::count(Buttons(), button) > 0; }
    static bool HasSavedGame();
};

}  // namespace tumbra
