#pragma once

#include <optional>
#include <vector>

#include "core/hints/MoveSearch.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace tumbra {

class BlockInSuggestion;

/// Shows a move that completes a row to a player who has hesitated, a few times a game. The move is chosen
/// when the drag gate opens; when it closes, the hint or the wait for it ends.
class MoveSuggester : public Component {
public:
    static constexpr int MaxSuggestion = 3;

    static void Describe(Describer& type);

    void FindSuggestedMovement();
    /// True shows the chosen move, false ends the hint.
    void ShowAnimation(bool state);
    void IncreaseNumberOfSuggestion();

    std::optional<BlockMovementInfo> FirstSuggestedMovement;

    /// Both by a brick's width less one.
    std::vector<Template> DestinationShadow;
    std::vector<Template> EffectsOnBlockIsSuggested;
    Template Arrow;
    /// The game seconds of hesitation before a hint.
    float MaxTimeInterval = 20;
    /// For developers: writes every searched board to "test.txt" in the data folder.
    bool ForTest = false;

private:
    /// After the play loop's step, which decides the gate for the frame.
    void OnLateUpdate() override;
    void OnGateOpened();
    void OnGateClosed();
    bool IsHintDue() const;
    void ShowHint(const BlockMovementInfo& move);

    bool gateOpen_ = false;
    /// The game time at which the wait for a hint began, while there is one.
    std::optional<double> waitingSince_;
    Handle<BlockInSuggestion> blockInSuggestion_;
};

}  // namespace tumbra
