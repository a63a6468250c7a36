/*
 * Keeps the sandbox store's purchases as key-value lines, loaded once on construction and written
 * back whole after each change. Enter adds a pending line and, for a lasting product, an owned
 * line; Complete removes the pending line alone, so ownership stays.
 */
#include "platform/sandbox/StoreLedger.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {
namespace {

constexpr std::string_view kFile = "store-ledger.ini";

}  // namespace

StoreLedger::StoreLedger(Sandbox& sandbox) : sandbox_(sandbox), lines_(ParseKeyValues(sandbox.Load(kFile))) {}

std::string StoreLedger::Enter(const std::string& productId, bool ownedForGood, DateTime now) {
    std::string& counter = lines_["transactions"];
    // An empty or unreadable counter leaves this at 0, so the first transaction is number 1.
    unsigned count = 0;
    std::from_chars(counter.data(), counter.data() + counter.size(), count);
    counter = std::to_string(++count);

    // Zero padding makes the ids sort as text in the order of entry: 000009 comes before 000010.
    // This holds up to 999999.
    std::string transactionId = fmt::format("{:06}-{}", count, ToText(now));
    lines_[std::string(kPending) + transactionId] = productId;
    if (ownedForGood) lines_[std::string(kOwned) + productId] = transactionId;
    Save();
    return transactionId;
}

void StoreLedger::Complete(const std::string& transactionId) {
    lines_.erase(std::string(kPending) + transactionId);
    Save();
}

std::vector<std::string> StoreLedger::Owned() const {
    std::vector<std::string> productIds;
    for (const auto& [productId, transactionId] : Section(kOwned))
        productIds.push_back(productId);
    return productIds;
}

KeyValues StoreLedger::Section(std::string_view prefix) const {
    KeyValues section;
    for (const auto& [key, value] : lines_) {
        if (key.starts_with(prefix)) section.emplace(key.substr(prefix.size()), value);
    }
    return section;
}

void StoreLedger::Save() const {
    std::string text;
    for (const auto& [key, value] : lines_)
        text += fmt::format("{} = {}\n", key, value);
    sandbox_.Save(kFile, text);
}

}  // namespace tumbra::platform
