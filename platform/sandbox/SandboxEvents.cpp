/*
 * Turns calls on five event services into entries in the sandbox's journals. Events go through
 * Sandbox::Record, which gets the journal's name, the event's name, the fields built here and, for
 * some events, the caller's own parameters as a separate argument. CheckDependencies and
 * Initialize record nothing and answer later through AnswerLater, while InstallId replies at once.
 * The attribution service keeps parameters between calls and hands them over with later events.
 */
#include "platform/sandbox/SandboxEvents.h"

#include <array>

#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {

// Receipts and signatures are proof of purchase, so the journals only note that there was one.

void SandboxAnalytics::CustomEvent(std::string_view name, const EventParams& params) {
    sandbox_.Record("analytics", name, {}, params);
}

void SandboxAnalytics::Transaction(const std::string& productId, double price, const std::string& currency,
                                   const std::string& receipt) {
    sandbox_.Record(
        "analytics", "transaction",
        {{"product", productId}, {"price", price}, {"currency", currency}, {"hasReceipt", !receipt.empty()}});
}

void SandboxMetrics::Start() {
    sandbox_.Record("metrics", "start");
}

void SandboxMetrics::ResourceEvent(Flow flow, std::string_view currency, int amount,
                                   std::string_view itemType, std::string_view itemId) {
    sandbox_.Record("metrics", "resource",
                    {{"flow", flow == Flow::Source ? "source" : "sink"},
                     {"currency", std::string(currency)},
                     {"amount", amount},
                     {"itemType", std::string(itemType)},
                     {"itemId", std::string(itemId)}});
}

void SandboxMetrics::BusinessEvent(const Business& purchase) {
    sandbox_.Record("metrics", "business",
                    {{"currency", purchase.currency},
                     {"amount", purchase.cents},
                     {"itemType", purchase.itemType},
                     {"itemId", purchase.itemId},
                     {"cartType", purchase.cartType},
                     {"signed", !purchase.signature.empty()}});
}

void SandboxMetrics::ErrorEvent(Severity severity, std::string_view text) {
    // The value of Severity is the index, so the names must stand in the order of its enumerators:
    // 1 gives "error". A value past 2 makes at() throw std::out_of_range.
    constexpr std::array kNames{"debug", "error", "critical"};
    sandbox_.Record(
        "metrics", "error",
        {{"severity", kNames.at(static_cast<std::size_t>(severity))}, {"text", std::string(text)}});
}

void SandboxMilestones::CheckDependencies(std::function<void(std::string_view)> answer) {
    // The switch is read when the answer is due, so flipping it after the call still counts.
    sandbox_.AnswerLater("milestones", [this, answer = std::move(answer)] {
        answer(sandbox_.IsOn("milestones.fail") ? "UnavailableDisabled" : kAvailable);
    });
}

void SandboxMilestones::LogEvent(std::string_view name, const EventParams& params) {
    sandbox_.Record("milestones", name, {}, params);
}

void SandboxAttribution::TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) {
    EventParams fields;
    // Without revenue the fields stay empty, so a plain event shows no amount rather than zero.
    if (revenue) fields = {{"revenue", revenue->amount}, {"currency", revenue->currency}};
    sandbox_.Record("attribution", token, std::move(fields), callbackParameters_);
}

void SandboxAttribution::AddCallbackParameter(const std::string& key, const std::string& value) {
    // Appends without looking for the key, so a repeated key is kept twice. Events tracked earlier
    // are not touched.
    callbackParameters_.emplace_back(key, value);
}

std::string SandboxAttribution::InstallId() const {
    return sandbox_.Reaches("attribution") ? "sandbox-install" : "";
}

void SandboxAppEvents::Initialize(std::function<void()> onComplete) {
    sandbox_.AnswerLater("appevents", [this, onComplete = std::move(onComplete)] {
        // Set before onComplete runs, so the callback already sees the outcome in IsInitialized.
        // The callback runs on failure too, and a later failed call turns the flag off again.
        initialized_ = !sandbox_.IsOn("appevents.fail");
        if (onComplete) onComplete();
    });
}

void SandboxAppEvents::LogAppEvent(std::string_view name, const EventParams& params) {
    sandbox_.Record("appevents", name, {}, params);
}

void SandboxAppEvents::LogPurchase(float amount, const std::string& currency, const EventParams& params) {
    sandbox_.Record("appevents", "purchase", {{"amount", amount}, {"currency", currency}}, params);
}

}  // namespace tumbra::platform
