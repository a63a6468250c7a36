#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

/// The fixed values that several areas of the game share.
namespace tumbra::Constants {

inline constexpr int boardWidth = 8;
inline constexpr int boardHeight = 10;

inline constexpr Color colorB = Color::FromBytes(91, 164, 239);
inline constexpr Color colorY = Color::FromBytes(232, 143, 205);
inline constexpr Color colorP = Color::FromBytes(255, 96, 96);
inline constexpr Color colorL = Color::FromBytes(255, 206, 0);
inline constexpr Color colorG = Color::FromBytes(88, 201, 178);
/// The brick colours by colour id: blue, pink, red, yellow, green.
inline constexpr std::array colorList{colorB, colorY, colorP, colorL, colorG};
inline constexpr int kColorCount = static_cast<int>(colorList.size());

/// Shadow and outline of the game-over title and the revival message, by the level's backdrop.
inline constexpr Color colorShadowLevel1{1, 0.41f, 0.345f, 0.372f};
inline constexpr Color colorOutlineLevel1{0.67f, 0.294f, 0.25f, 0.654f};
inline constexpr Color colorShadowLevel3{0.27f, 0.858f, 1, 0.372f};
inline constexpr Color colorOutlineLevel3{0.067f, 0.2313f, 0.443f, 0.654f};
inline constexpr Color colorShadowLevel4{0.329f, 0.3686f, 0.8745f, 0.372f};
inline constexpr Color colorOutlineLevel4{0.1137f, 0.1294f, 0.4f, 0.654f};
inline constexpr Color colorShadowLevel5{0.905f, 0.372f, 0.807f, 0.372f};
inline constexpr Color colorOutlineLevel5{0.415f, 0.086f, 0.682f, 0.725f};

/// Seconds of a time-mode game before extra time.
inline constexpr int GamePlayTimeForTimeMode = 180;

inline constexpr int kHighestRank = 99;

/// The experience that completes a rank; nothing outside 1 to `kHighestRank`.
constexpr std::optional<int> XpRankMapping(int rank) {
    constexpr std::array kFirstRanks{4, 6, 6, 8, 10, 12, 12, 12, 18, 20};
    if (rank < 1 || rank > kHighestRank) return std::nullopt;
    if (rank <= static_cast<int>(kFirstRanks.size())) return kFirstRanks[static_cast<std::size_t>(rank - 1)];
    return rank <= 45 ? 30 : 40;
}

inline constexpr int kSkinCount = 2;
inline constexpr int kMaskCount = 10;

/// From this amount on the piggy bank is on offer.
inline constexpr int PiggyBankThresholdMin = 450;
inline constexpr int PiggyBankThresholdMax = 600;
inline constexpr int PiggyBankOfferActiveHours = 120;

/// `UserPref::CurrentActiveTheme` of the winter theme; the default theme is the empty text.
inline constexpr std::string_view kWinterTheme = "winter";

namespace FileNames {
inline constexpr std::string_view UserPrefFile = "/userPref.gd";
inline constexpr std::string_view UserPrefBackupFile = "/userPref.bk";
inline constexpr std::string_view BoosterFile = "/boosterStatus.gd";
inline constexpr std::string_view GameInProgressFile = "/savedGameData.gd";
inline constexpr std::string_view LevelDataFile = "LevelData";
inline constexpr std::string_view BoosterStaticFile = "BoosterStaticData";
inline constexpr std::string_view ChLevelDataFile = "ChallengeLevelData";
}  // namespace FileNames

/// Where a running game parks a score that beats the best one, until the home screen merges it.
namespace StoredSettingKey {
inline constexpr std::string_view TempHighScore_Winter = "TempHighScore_Winter";
inline constexpr std::string_view TempHighScore_Classic = "TempHighScore_Classic";
}  // namespace StoredSettingKey

}  // namespace tumbra::Constants
