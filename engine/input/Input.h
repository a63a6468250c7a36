#pragma once

#include "platform/InputEvent.h"

namespace tumbra {

/// The player's input. Reached as `Single<Input>()`.
class Input {
public:
    /// The host hands over events as they come; the next frame takes them up.
    void Push(const platform::InputEvent& event);
};

}  // namespace tumbra
