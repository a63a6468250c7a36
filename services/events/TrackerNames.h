/*
 * Gives the tracker's callers typed words for events, along with the texts that those words are
 * reported as. The enums sit in a struct so that `QxAdjust` can inherit them and offer them under
 * its own name. The lists below the struct repeat the members as names, so the two places have to
 * change together.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

/// The words of the tracker's events, which callers spell `QxAdjust::SceneName::HOME`. An event carries a
/// member's name, so renaming one changes the reports. `None` is left out of its event.
struct TrackerNames {
    enum class PlayButtonLocation { HOME, GAMEOVER };
    // Spellings differ between the enums, such as GAMEOVER here and GAME_OVER among the
    // interstitial placements. Making them alike would change the reported words.
    enum class GameEndReason { RESTART, EXIT, GAMEOVER };
    enum class TutorialType { FIRST_PLAY, SECOND_PLAY, REVIVAL, REWARD_BLOCK_WATCH };
    enum class LevelType { IN_GAME_LEVEL, RANK };
    enum class VideoAdsAction { REQUEST, IMPRESSION, REWARDED, CLOSE, CLICK };
    // Goes with a `VideoAdsAction` in `LogVideoAds`. `None` comes first and so has the value 0.
    enum class VideoAdsPlacement {
        None,
        MAIN_SCREEN,
        VIDEO_IN_GAME_1,
        VIDEO_IN_GAME_2,
        VIDEO_IN_GAME_3,
        VIDEO_IN_GAME_4
    };
    enum class InterstitialAdsAction { REQUEST, IMPRESSION, CHANCE, CLOSE, CLICK };
    enum class InterstitialAdsPlacement { None, GAME_OVER };
    // Counts from 1, so the members are 1, 2 and 3. These match the digits in the stored counters,
    // where "useitem1" is the smasher's and "useitem3" the collector's. A new member in front
    // would shift the numbers.
    enum class BoosterType { SMASHER = 1, CHARGER, COLLECTOR };
    enum class SceneName { HOME, IN_GAME, RESULT_IN_GAME };
    enum class ButtonName { ELIXIR_HOME, ELIXIR_IN_GAME, REVIVE_WATCH, PRESENT_BLOCK };
    // Reported together with a `ButtonName` through `PressButton`, so one button can be told apart
    // by how its press turned out.
    enum class ButtonResult { SUCCESS, BUSY, UNAVAILABLE, PENDING };
    enum class VideoBlockAction {
        SHOW_BLOCK,
        MATCH_BLOCK,
        COLLECT,
        TIMEOUT,
        POPUP_SHOW,
        POPUP_CLICK,
        POPUP_CLOSE
    };
    // Says where an amount came from when `LogPiggyBankAdd` is called, whereas `PiggyBankUI` says
    // where a purchase was made.
    enum class PiggyBankSource { GAMEOVER, VIDEO_BLOCK };
    enum class PiggyBankUI { PANEL, STORE };
    enum class SkinSelectionButton { HOME, TUTORIAL, INGAME };
    enum class MaskSelectionButton { HOME };
    enum class ThemeSelectionButton { HOME, AUTO };
    enum class ButtonClick { HOME, SHARE };
    enum class ApiType { SYNC, CONFIG };
};

// Stands outside the struct, so the types carry its name. Each list holds its enum's members in
// the order of their declaration, and a member added above belongs in its list as well.
TUMBRA_ENUM_NAMES(TrackerNames::PlayButtonLocation, HOME, GAMEOVER)
TUMBRA_ENUM_NAMES(TrackerNames::GameEndReason, RESTART, EXIT, GAMEOVER)
TUMBRA_ENUM_NAMES(TrackerNames::TutorialType, FIRST_PLAY, SECOND_PLAY, REVIVAL, REWARD_BLOCK_WATCH)
TUMBRA_ENUM_NAMES(TrackerNames::LevelType, IN_GAME_LEVEL, RANK)
TUMBRA_ENUM_NAMES(TrackerNames::VideoAdsAction, REQUEST, IMPRESSION, REWARDED, CLOSE, CLICK)
TUMBRA_ENUM_NAMES(TrackerNames::VideoAdsPlacement, None, MAIN_SCREEN, VIDEO_IN_GAME_1, VIDEO_IN_GAME_2,
                  VIDEO_IN_GAME_3, VIDEO_IN_GAME_4)
TUMBRA_ENUM_NAMES(TrackerNames::InterstitialAdsAction, REQUEST, IMPRESSION, CHANCE, CLOSE, CLICK)
TUMBRA_ENUM_NAMES(TrackerNames::InterstitialAdsPlacement, None, GAME_OVER)
TUMBRA_ENUM_NAMES(TrackerNames::BoosterType, SMASHER, CHARGER, COLLECTOR)
TUMBRA_ENUM_NAMES(TrackerNames::SceneName, HOME, IN_GAME, RESULT_IN_GAME)
TUMBRA_ENUM_NAMES(TrackerNames::ButtonName, ELIXIR_HOME, ELIXIR_IN_GAME, REVIVE_WATCH, PRESENT_BLOCK)
TUMBRA_ENUM_NAMES(TrackerNames::ButtonResult, SUCCESS, BUSY, UNAVAILABLE, PENDING)
TUMBRA_ENUM_NAMES(TrackerNames::VideoBlockAction, SHOW_BLOCK, MATCH_BLOCK, COLLECT, TIMEOUT, POPUP_SHOW,
                  POPUP_CLICK, POPUP_CLOSE)
TUMBRA_ENUM_NAMES(TrackerNames::PiggyBankSource, GAMEOVER, VIDEO_BLOCK)
TUMBRA_ENUM_NAMES(TrackerNames::PiggyBankUI, PANEL, STORE)
TUMBRA_ENUM_NAMES(TrackerNames::SkinSelectionButton, HOME, TUTORIAL, INGAME)
TUMBRA_ENUM_NAMES(TrackerNames::MaskSelectionButton, HOME)
TUMBRA_ENUM_NAMES(TrackerNames::ThemeSelectionButton, HOME, AUTO)
TUMBRA_ENUM_NAMES(TrackerNames::ButtonClick, HOME, SHARE)

}  // namespace tumbra
