#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Answers the messages about the device's game service that are sent to "ScriptObjectGameCenter".
class GameCenterUtil : public Component {
public:
    static void Describe(Describer& type);

    /// The game service has no leaderboard, so the score of a finished game ends here.
    static void SubmitSinglePlayerScore(int /*score*/) {}
    static void RateClicked();
    static void OnPlayerConnectedSaveThisState();
    static void printSocialID();
};

}  // namespace tumbra
