#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

/// One row of the friend leaderboard.
struct SocialLeaderBoardItem {
    std::string fbID;
    std::string name;
    std::string profilePhotoUrl;
    std::int64_t highscore = 0;
};

}  // namespace tumbra
