#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Configuration.h"
#include "platform/DateTime.h"

namespace tumbra::platform {

class Sandbox;

/// What the sandbox store remembers across launches: the payments that the game has not completed, and what
/// the player owns for good.
class StoreLedger {
public:
    explicit StoreLedger(Sandbox& sandbox);

    /// Enters a pending transaction and returns its id, which holds the time so that a new ledger never
    /// repeats one.
    std::string Enter(const std::string& productId, bool ownedForGood, DateTime now);
    void Complete(const std::string& transactionId);

    /// Product ids by transaction id, the oldest first.
    KeyValues Pending() const { return Section(kPending); }
    std::vector<std::string> Owned() const;

private:
    static constexpr std::string_view kPending = "pending.";
    static constexpr std::string_view kOwned = "owned.";

    /// The lines whose keys begin so, without that beginning.
    KeyValues Section(std::string_view prefix) const;
    void Save() const;

    Sandbox& sandbox_;
    KeyValues lines_;
};

}  // namespace tumbra::platform
