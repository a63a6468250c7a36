/*
 * Defines the request that one scene leaves for the loader scene's router: a destination, plus
 * optional details on the challenge and on who asked. Every part defaults to None, so a sender
 * sets just what applies.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

enum class SceneCommandEnum {
    None,
    LoadHomeScene,
    LoadChallengeScene,
    LoadGameSingle,
    LoadChallengeHome,
    LoadGameChallenge,
    LoadSettings,
    LoadLevelChallenge
};
// Each names list repeats its enum by hand, so a new member has to be added in both places.
TUMBRA_ENUM_NAMES(SceneCommandEnum, None, LoadHomeScene, LoadChallengeScene, LoadGameSingle,
                  LoadChallengeHome, LoadGameChallenge, LoadSettings, LoadLevelChallenge)

enum class ChallengeCommand { None, LoadNewAutoMatch, LoadFriends };
TUMBRA_ENUM_NAMES(ChallengeCommand, None, LoadNewAutoMatch, LoadFriends)

enum class CommandReferrer { None, RestartSinglePlayer };
TUMBRA_ENUM_NAMES(CommandReferrer, None, RestartSinglePlayer)

/// A request to change scene, which the loader scene's router reads.
struct SceneCommand {
    SceneCommandEnum Command = SceneCommandEnum::None;
    ChallengeCommand challengeCommand = ChallengeCommand::None;
    CommandReferrer commandReferrer = CommandReferrer::None;
};

}  // namespace tumbra
