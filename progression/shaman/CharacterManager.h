#pragma once

namespace tumbra {

/// Brings the shaman into the game.
class CharacterManager {
public:
    static CharacterManager& SingleInstance();

    /// He joins from the next game on.
    void UnlockCharacter();
    /// Seats him on the board monster's head, once he is unlocked.
    void LoadCharacterInGame();
};

}  // namespace tumbra
