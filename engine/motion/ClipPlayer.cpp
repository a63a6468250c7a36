/*
 * Steps one clip at a time and, at each late update, shows the values of its tracks at the current
 * time. Begin finds a target for each track, Pose shows them, and EndRound picks what follows.
 * Place values go into the shared Offsets, which last one frame, so a finished clip is posed again
 * every frame while current_ stays set.
 */
#include "engine/motion/ClipPlayer.h"

#include <cmath>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/motion/Offsets.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

using Property = ClipTrack::Property;

bool IsPlace(Property property) {
    return property != Property::Opacity && property != Property::Active;
}

// Values of place are relative to rest: an X key of 5 shows the object 5 units beside it. Opacity
// and activity are written to the object itself and stay.
void Apply(Object& target, Property property, float value, Offsets& offsets) {
    switch (property) {
        case Property::X:
            return offsets.Lay(target, {.move = {value, 0, 0}});
        case Property::Y:
            return offsets.Lay(target, {.move = {0, value, 0}});
        case Property::Rotation:
            return offsets.Lay(target, {.turn = value});
        case Property::ScaleX:
            return offsets.Lay(target, {.stretch = {value, 1, 1}});
        case Property::ScaleY:
            return offsets.Lay(target, {.stretch = {1, value, 1}});
        case Property::Scale:
            return offsets.Lay(target, {.stretch = {value, value, 1}});
        case Property::Opacity:
            return target.SetOpacity(value);
        case Property::Active:
            return target.SetActive(value != 0);
    }
}

}  // namespace

TUMBRA_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("clips", &ClipPlayer::clips).Field("autoplay", &ClipPlayer::autoplay);
}

void ClipPlayer::Play(std::string_view name) {
    // Get runs before anything changes, so an unknown name leaves the current clip and the queue
    // as they were.
    Begin(clips.Get(name));
    queue_.clear();
}

void ClipPlayer::QueueNext(std::string_view name) {
    if (!playing_) return Play(name);
    // Called for A and then for B, this plays B first.
    queue_.push_front(&clips.Get(name));
}

void ClipPlayer::QueueLast(std::string_view name) {
    if (!playing_) return Play(name);
    queue_.push_back(&clips.Get(name));
}

void ClipPlayer::Stop() {
    current_ = nullptr;
    playing_ = false;
    queue_.clear();
}

void ClipPlayer::OnEnable() {
    if (!playing_ && !autoplay.empty()) Play(autoplay);
}

// An object made during a frame is drawn before its first late update, and must not flash up unposed.
void ClipPlayer::OnStart() {
    if (current_) Pose();
}

void ClipPlayer::OnLateUpdate() {
    if (!current_) return;
    if (playing_) time_ += Time::Delta();
    Pose();
    // Posing comes first so that the last keys are shown. Its hooks may have stopped the clip, so
    // playing_ is tested before current_ is read.
    if (playing_ && time_ >= current_->length) EndRound();
}

void ClipPlayer::Begin(const KeyframeClip& clip) {
    current_ = &clip;
    playing_ = true;
    time_ = 0;
    targets_.clear();
    for (const ClipTrack& track : clip.tracks) {
        targets_.push_back(track.path.empty() ? Handle<Object>(Owner()) : Owner().FindChild(track.path));
    }
}

void ClipPlayer::EndRound() {
    if (!queue_.empty()) {
        // The next clip starts at 0; time past the end is not carried over.
        Begin(*queue_.front());
        queue_.pop_front();
    } else if (!current_->loop) {
        playing_ = false;
    } else if (current_->length > 0) {
        // 2.1 seconds into a clip of 2 seconds goes on at 0.1. Length 0 is kept out, as fmod would
        // give NaN.
        time_ = std::fmod(time_, current_->length);
    }
}

void ClipPlayer::Pose() {
    Offsets& offsets = Single<Offsets>();
    // Switching a child runs its hooks, and those may stop the clip or start another.
    const KeyframeClip* clip = current_;
    for (std::size_t i = 0; i < clip->tracks.size() && current_ == clip; ++i) {
        const ClipTrack& track = clip->tracks[i];
        // After the end only places are laid again; opacity and activity are then free for others
        // to set.
        if (!targets_[i] || !(playing_ || IsPlace(track.property))) continue;
        Apply(*targets_[i], track.property, track.At(time_), offsets);
    }
}

}  // namespace tumbra
