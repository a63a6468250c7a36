/*
 * Imitates a score server whose state lives in memory and is saved after each change. Posts queue
 * in `waiting_` whether or not a player is connected; DeliverSoon schedules a delivery, and
 * Deliver empties the queue into the best score and the journal. Connect opens the way for posts
 * that waited, and the constructor does so for those of an earlier run. Queued answers hold
 * `this`, so the backend must outlive them.
 */
#include "platform/sandbox/SandboxBackend.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/SocialLogin.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/SandboxPeople.h"

namespace tumbra::platform {
namespace {

constexpr std::string_view kJournal = "backend";
constexpr std::string_view kFile = "backend.json";
constexpr const char* kUnreachable = R"({"error":"timeout"})";
constexpr const char* kUnknownToken = R"({"accessToken":"not authenticated"})";
constexpr const char* kNotSocial = R"({"player":"not social"})";

}  // namespace

SandboxBackend::SandboxBackend(Sandbox& sandbox, const SocialLogin& network)
    : sandbox_(sandbox), network_(network) {
    Load();
    DeliverSoon();
}

void SandboxBackend::Connect(const ConnectRequest& request, Answer answer) {
    sandbox_.Record(kJournal, "connect",
                    {{"takeOverDisplayName", request.takeOverDisplayName},
                     {"switchToExistingPlayer", request.switchToExistingPlayer},
                     {"doNotLinkToCurrentPlayer", request.doNotLinkToCurrentPlayer}});
    sandbox_.AnswerLater("connect", [this, answer, token = request.accessToken] {
        if (!sandbox_.Reaches("connect")) return answer(kUnreachable);
        // The token is compared when the answer is due, so one that has changed since the request
        // is turned down. A failed attempt leaves `isConnected_` as it was.
        const std::optional<AccessToken> valid = network_.CurrentToken();
        if (!valid || valid->text != token) return answer(kUnknownToken);
        isConnected_ = true;
        Save();
        DeliverSoon();
        answer("");
    });
}

void SandboxBackend::Disconnect() {
    sandbox_.Record(kJournal, "disconnect");
    isConnected_ = false;
    Save();
}

void SandboxBackend::PostDurably(Event event, Answer answer) {
    // The 33rd waiting post pushes out the first, together with its answer.
    if (waiting_.size() >= kMostWaiting) waiting_.pop_front();
    waiting_.push_back({std::move(event), std::move(answer)});
    Save();
    DeliverSoon();
}

void SandboxBackend::DeliverSoon() {
    // The exchange comes last, so the flag is set only when a delivery is really scheduled. While
    // it is set, further calls do nothing, and many posts share one delivery.
    if (!isConnected_ || waiting_.empty() || std::exchange(isDeliveryDue_, true)) return;
    sandbox_.AnswerLater("scores", [this] {
        isDeliveryDue_ = false;
        // Checked again because Disconnect may have been called during the delay.
        if (isConnected_ && sandbox_.Reaches("scores")) Deliver();
        // Tries again after another delay if posts are still waiting, for instance while
        // "scores.fail" is on.
        DeliverSoon();
    });
}

void SandboxBackend::Deliver() {
    // Emptied first, so that an answer which posts again fills a new queue and not the one being
    // walked.
    const std::deque<Post> posts = std::exchange(waiting_, {});
    for (const auto& [event, answer] : posts) {
        // The first post counts as it is: without a best score, -5 gives -5 and not 0. After 40, a
        // post of 25 leaves 40.
        best_ = std::max(best_.value_or(event.value), event.value);
        sandbox_.Record(kJournal, event.key, {{event.attribute, std::to_string(event.value)}});
    }
    // Saved before the answers run, so a post reported as delivered is no longer in the file.
    Save();
    for (const Post& post : posts) {
        if (post.answer) post.answer("");
    }
}

void SandboxBackend::ReadSocialLeaderboard(const LeaderboardRequest& request,
                                           std::function<void(const Leaderboard&)> answer) {
    sandbox_.Record(
        kJournal, "leaderboard",
        {{"shortCode", request.shortCode}, {"entryCount", request.entryCount}, {"offset", request.offset}});
    sandbox_.AnswerLater("leaderboard", [this, request, answer] { answer(Rank(request)); });
}

GameBackend::Leaderboard SandboxBackend::Rank(const LeaderboardRequest& request) const {
    if (!sandbox_.Reaches("leaderboard")) return {.errors = kUnreachable};
    if (!isConnected_) return {.errors = request.noErrorWhenNotSocial ? "" : kNotSocial};

    std::vector<Entry> all{{kSandboxPlayer.id, kSandboxPlayer.name, best_}};
    if (sandbox_.IsOn("leaderboard.friends", true)) {
        for (const SandboxPerson& person : kSandboxFriends) {
            all.push_back({person.id, person.name, person.score});
        }
    }
    // An empty score ranks below any number, which puts a player without one last. On a tie the
    // player stays ahead of the friends, having been added first.
    std::ranges::stable_sort(all, std::greater(), &Entry::score);
    const int first = std::clamp(request.offset, 0, static_cast<int>(all.size()));
    // Of 5 entries, offset 3 and entryCount 10 give `first` 3 and `count` 2. An offset past the
    // end gives an empty list.
    const int count = std::clamp(request.entryCount, 0, static_cast<int>(all.size()) - first);
    return {.entries = {all.begin() + first, all.begin() + first + count}};
}

void SandboxBackend::Load() {
    const std::string text = sandbox_.Load(kFile);
    if (text.empty()) return;
    try {
        const auto state = nlohmann::json::parse(text);
        isConnected_ = state.at("connected");
        if (state.contains("best")) best_ = state.at("best").get<std::int64_t>();
        for (const auto& post : state.at("waiting")) {
            // Answers cannot be saved, so restored posts have none; Deliver checks for that.
            waiting_.push_back({.event = {post.at("key"), post.at("attribute"), post.at("value")}});
        }
    } catch (const nlohmann::json::exception&) {
        // The backend has forgotten the rest; the next connection posts the best score again.
    }
}

void SandboxBackend::Save() {
    nlohmann::json state{{"connected", isConnected_}, {"waiting", nlohmann::json::array()}};
    // Left out when there is no score yet, which keeps that apart from a best score of 0.
    if (best_) state["best"] = *best_;
    for (const auto& [event, answer] : waiting_) {
        state["waiting"].push_back(
            {{"key", event.key}, {"attribute", event.attribute}, {"value", event.value}});
    }
    sandbox_.Save(kFile, state.dump(2) + '\n');
}

}  // namespace tumbra::platform
