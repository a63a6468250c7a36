#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace tumbra {

/// Holds what the remote configuration would say about the row generator. Nothing asks for it yet, so it
/// lives only in the scene in which the sync collector was made.
class RemoteData : public Component {
public:
    /// The profile fields that a remote configuration may set.
    static constexpr std::string_view KEY_USE_NEW_ALGORITHM = "UseNewAlgorithm";
    static constexpr std::string_view KEY_BASE_COEFFICIENT = "BaseCoefficient";

    /// A configuration request went out.
    bool sent = false;
};

}  // namespace tumbra
