/*
 * Builds three fixed records by value: a player profile, a set of boosters and a game under way.
 * Each call returns a fresh copy that the caller may change freely. Members that are not named
 * here keep their defaults, so a field added to a record shows up with its default until it is set
 * here.
 */
#pragma once

#include "boosters/inventory/Booster.h"
#include "core/state/GameInProgress.h"
#include "core/state/UserPref.h"

// The records that the files in samples/ hold.

namespace tumbra {

inline UserPref SampleProfile() {
    return {.LevelToLoad = 1,
            .UserHighScore = 4321,
            .UserHighScoreLastBeaten = ToDateTime({2024, 2, 29, 18, 30, 5}) + TimeSpan(1234567),
            .MusicOn = false,
            .Gems = 75,
            .UserGSName = "Zoë 猫",
            .ShamanMaskIndex = 3,
            .ShamanMaskIndexesUnlocked = {0, 3, 9},
            .CurrentActiveTheme = "winter",
            .PiggyPopupPromptState = 3};
}

inline GameBoosters SampleBoosters() {
    return {{{BoosterName::BlowingBrick, ToDateTime({2024, 3, 1}), 20, 600, 5, true, false},
             {BoosterName::CleanColor, DateTime(), 30, 1800, 0, false, true},
             {BoosterName::CleanBoard, DateTime(), 40, 10800, 1, false, false}}};
}

inline GameInProgress SampleGame() {
    GameInProgress game{
        .CurrentLevelNo = 2,
        .CurrentScore = 640,
        .BrickIdCounter = 4,
        .NextVirtualRowQueue = {{2, 0, 4, 1}, {3, 3, 0, 0}},
        .RevivalsUsedInThisGame = 1,
        .presentObject = PresentObject{PresentObjectType::Booster, 0, BoosterName::CleanColor},
        .activeTheme = "winter",
        .ShamanSkillCurrentProgress = 7,
        .NumberOfCurrentSuggestion = 3};
    // A cell holds the id of the brick that covers it, and 0 is a gap. The ids are 4 * index +
    // width, so 3, 8, 10 and 13 are indexes 0 to 3 with widths 3, 4, 2 and 1, and BrickIdCounter
    // stands at 4.
    game.boardMatrix.rows[0] = {3, 3, 3, 0, 8, 8, 8, 8};
    game.boardMatrix.rows[1] = {0, 10, 10, 0, 0, 0, 0, 13};
    // Keyed by the same ids, with one entry for each brick in the two rows.
    game.CurrentLevelBrickFeatureList = {{3, {BrickTypeEnum::Normal, 0}},
                                         {8, {BrickTypeEnum::Blowing, 4}},
                                         {10, {BrickTypeEnum::Present, 2}},
                                         {13, {BrickTypeEnum::Normal, 1, BrickThemeTypeEnum::Frozen}}};
    return game;
}

}  // namespace tumbra
