#pragma once

#include <optional>

#include "core/SingletonManager.h"
#include "core/board/GameLogic.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/GameTest.h"

namespace tumbra {

/// A normal game at level 1 that is past its intro and waits for a move.
class BoardTest : public GameTest {
protected:
    BoardTest() {
        SkipIntroductions();
        StartGame(driver, GameModeEnum::Normal);
        Settle();
    }

    static GameData& Data() { return GameData::SingleInstance(); }
    static GameLogic& Logic() { return GameLogic::SingleInstance(); }
    static GameEngine& BoardEngine() { return *SingletonManager::Instance().Main()->gameEngine; }

    /// Replaces the bricks; no frame runs.
    void Stage(const BoardSketch& sketch) {
        staged.emplace(sketch, Data().brickIdCounter);
        ReplaceBoard(BricksOf(sketch));
    }
    /// The id of a staged brick.
    int Id(char symbol) const { return (*staged)[symbol].id; }
    /// The board as it is now, in the staged characters.
    BoardSketch Board() const { return staged->Draw(Data().boardMatrix); }

    /// Runs frames until the board waits for a move, and checks that it is sound.
    void Settle() {
        driver.Step();
        ASSERT_TRUE(WaitForBoard(driver));
        EXPECT_THAT(BoardFaults(), ::testing::IsEmpty());
    }

    /// How often a clip has been started.
    int Played(std::string_view clip) const {
        return static_cast<int>(std::ranges::count_if(host.audio.effects, [&](const std::string& file) {
            return file.find(clip) != std::string::npos;
        }));
    }

    std::optional<SketchedBoard> staged;
};

}  // namespace tumbra
