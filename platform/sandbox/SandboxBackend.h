#pragma once

#include <deque>

#include "platform/GameBackend.h"

namespace tumbra::platform {

class Sandbox;
class SocialLogin;

/// A backend with one leaderboard, on which every posted value counts as a score. Journal "backend"; switches
/// "connect", "scores" and "leaderboard".
class SandboxBackend final : public GameBackend {
public:
    /// Beyond this many waiting posts the oldest is dropped.
    static constexpr std::size_t kMostWaiting = 32;

    SandboxBackend(Sandbox& sandbox, const SocialLogin& network);

    void Connect(const ConnectRequest& request, Answer answer) override;
    void Disconnect() override;
    void PostDurably(Event event, Answer answer) override;
    void ReadSocialLeaderboard(const LeaderboardRequest& request,
                               std::function<void(const Leaderboard&)> answer) override;

private:
    struct Post {
        Event event;
        Answer answer;
    };

    void DeliverSoon();
    void Deliver();
    Leaderboard Rank(const LeaderboardRequest& request) const;
    void Load();
    void Save();

    Sandbox& sandbox_;
    const SocialLogin& network_;
    bool isConnected_ = false;
    std::optional<std::int64_t> best_;
    std::deque<Post> waiting_;
    bool isDeliveryDue_ = false;
};

}  // namespace tumbra::platform
