#pragma once

namespace tumbra::platform {

/// Something the player did. Positions are pixels from the top left of the game's screen.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp };

    /// The phone's back key. Letter keys are their lower-case characters.
    static constexpr char kBackKey = '\x1b';

    Kind kind = Kind::PointerMove;
    int finger = 0;  ///< The mouse is finger 0.
    float x = 0;
    float y = 0;
    float wheel = 0;  ///< Notches, positive away from the player.
    char key = 0;
};

}  // namespace tumbra::platform
