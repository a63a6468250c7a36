#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Image;
class Text;

/// The root of a card that a stand-in service shows. It answers once and goes.
class SandboxCard : public Component {
public:
    static void Describe(Describer& type);

    /// The handler of the card's buttons: `onClick="Answer(buy)"`.
    void Answer(const std::string& answer);

    float seconds = 0;  ///< Real seconds until it answers by itself; 0 for never.
    Handle<Text> txtCountdown;
    Handle<Image> imgCountdown;
    /// Shown for a last moment after the countdown, in which leaving no longer counts as early.
    Handle<Object> pnlElapsed;

    Signal<const std::string&> answered;

private:
    void OnUpdate() override;
    void ShowCountdown();
    bool HasElapsed() const { return seconds > 0 && shownFor_ >= seconds; }

    float shownFor_ = 0;
};

}  // namespace tumbra
