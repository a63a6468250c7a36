/*
 * Starts the blinking and, after three seconds and then every six, lets ManageAnimation choose an
 * idle clip.
 */
#include "progression/shaman/ShamanWinterOnIntro.h"

#include "engine/Run.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

constexpr float kFirstWinkDelay = 0.9f;
constexpr float kFirstIdleDelay = 3;
constexpr float kIdleInterval = 6;
constexpr std::string_view kLookAroundClip = "Waiting1";
constexpr std::string_view kShiverClip = "Waiting3";

}  // namespace

TUMBRA_COMPONENT(ShamanWinterOnIntro);

void ShamanWinterOnIntro::OnStart() {
    StartWinking(kFirstWinkDelay);
    CallEvery(kFirstIdleDelay, kIdleInterval, [this] { ManageAnimation(); });
}

void ShamanWinterOnIntro::ManageAnimation() {
    ClipPlayer& myAnimation = Owner().Get<ClipPlayer>();
    // A tick that finds a clip still playing is dropped, so a running clip is not cut short.
    if (myAnimation.IsPlaying()) return;
    const int draw = DecorRandom().Int(0, 3);
    // Draw 0 looks around and the others shiver; draw 2 then looks around and shivers once more.
    myAnimation.Play(draw == 0 ? kLookAroundClip : kShiverClip);
    if (draw == 2) {
        myAnimation.QueueLast(kLookAroundClip);
        myAnimation.QueueLast(kShiverClip);
    }
}

}  // namespace tumbra
