#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/KeyframeClip.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// Plays named keyframe clips on its object and the children, one at a time. A clip that has ended holds its
/// last pose. Switching the player or its object off stops it; switching it on starts `autoplay` afresh.
class ClipPlayer : public Component {
public:
    static void Describe(Describer& type);

    /// Starts the clip from its beginning and drops the queue. An unknown name throws `DataError`.
    void Play(std::string_view name);
    /// These wait for the current clip (a looping one ends its round), or for all that are queued. While
    /// nothing plays they start at once.
    void QueueNext(std::string_view name);
    void QueueLast(std::string_view name);
    /// Drops the queue and lets everything return to its resting place; opacity and activity stay.
    void Stop();

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_->name == name; }

    ClipSet clips;  ///< Not to be replaced while a clip plays or holds its pose.
    std::string autoplay;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    void Begin(const KeyframeClip& clip);
    void EndRound();
    void Pose();

    const KeyframeClip* current_ = nullptr;
    std::deque<const KeyframeClip*> queue_;
    std::vector<Handle<Object>> targets_;  ///< One for each track of the current clip.
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace tumbra
