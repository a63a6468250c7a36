#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tumbra::platform {

/// The server that keeps the scores. Answers come on the main thread, in a later frame.
class GameBackend {
public:
    /// Gets the errors as JSON, or an empty text on success.
    using Answer = std::function<void(const std::string& errors)>;

    struct ConnectRequest {
        std::string accessToken;  ///< The social network's.
        bool takeOverDisplayName = false;
        bool switchToExistingPlayer = false;
        bool doNotLinkToCurrentPlayer = false;
    };

    struct Event {
        std::string key;
        std::string attribute;
        std::int64_t value = 0;
    };

    struct LeaderboardRequest {
        std::string shortCode;
        int entryCount = 0;
        int offset = 0;
        bool noErrorWhenNotSocial = false;
    };

    /// The server may leave out any value.
    struct Entry {
        std::optional<std::string> socialId;
        std::string userName;
        std::optional<std::int64_t> score;
    };

    struct Leaderboard {
        std::string errors;
        std::vector<Entry> entries;  ///< The player and their friends, best first.
    };

    virtual ~GameBackend() = default;

    /// Signs in with the player's account on the social network.
    virtual void Connect(const ConnectRequest& request, Answer answer) = 0;
    virtual void Disconnect() = 0;

    /// Keeps the event, across runs too, until it can be delivered. Answers only if that is in this run.
    virtual void PostDurably(Event event, Answer answer) = 0;

    virtual void ReadSocialLeaderboard(const LeaderboardRequest& request,
                                       std::function<void(const Leaderboard&)> answer) = 0;
};

}  // namespace tumbra::platform
