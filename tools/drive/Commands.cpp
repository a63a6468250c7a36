/*
 * Turns a line of text into a call of a registered command and its result into a line of JSON.
 * `DriveCommand` and `DriveState` constants fill two maps during static initialisation; `Execute`
 * then finds the command by the first word, splits the rest by the command's usage text and runs
 * it. Errors travel as exceptions up to `Execute`, which makes them the answer.
 */
#include "tools/drive/Commands.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace tumbra {
namespace {

using Json = nlohmann::ordered_json;

struct Command {
    std::string usage;
    std::function<void(DriveCall&)> run;
};

// Filled before `main`, and only read from then on.
auto& Commands() {
    // A local static exists from its first use on. Constants in other source files register in no
    // fixed order, so a map at namespace scope might not be constructed yet.
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}
auto& StateFields() {
    static std::map<std::string, std::function<Json(Driver&)>> fields;
    return fields;
}

/// Removes the first word from the text and returns it.
std::string_view TakeWord(std::string_view& text) {
    text = Trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trim(text.substr(word.size()));
    return word;
}

// Walks the usage and the given text side by side. For "profile FIELD JSON", the text `a [1, 2]`
// gives "a" and "[1, 2]": the last argument takes all that is left, spaces included.
std::vector<std::string> ReadArguments(std::string_view usage, std::string_view given) {
    const std::string misuse = fmt::format("usage: {}", usage);
    std::vector<std::string> arguments;
    TakeWord(usage);
    while (!usage.empty()) {
        const bool isOptional = TakeWord(usage).starts_with('[');
        arguments.emplace_back(usage.empty() ? std::exchange(given, {}) : TakeWord(given));
        if (arguments.back().empty() && !isOptional) throw DriveError(misuse);
    }
    // The last argument empties the text, so something is left just when the usage names no
    // arguments, as in "help me".
    if (!given.empty()) throw DriveError(misuse);
    return arguments;
}

Json Run(Driver& driver, std::string_view line) {
    const std::string_view name = TakeWord(line);
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw DriveError(fmt::format("unknown command '{}'; try help", name));
    // The arguments are read before the command runs, so misuse changes nothing.
    DriveCall call{driver, ReadArguments(command->second.usage, line), {{"ok", true}}};
    command->second.run(call);
    // A member is not moved from implicitly; without the move the whole answer would be copied.
    return std::move(call.answer);
}

const DriveCommand kHelp("help", [](DriveCall& call) {
    for (const auto& [name, command] : Commands()) {
        call.answer["commands"].push_back(command.usage);
    }
});

const DriveCommand kState("state", [](DriveCall& call) {
    for (const auto& [field, read] : StateFields()) {
        call.answer[field] = read(call.driver);
    }
});

}  // namespace

double DriveCall::Number(std::size_t index) const {
    // Enough for a century of seconds, and far from overflowing a date.
    constexpr double kLargest = 4e9;
    const std::string& text = arguments.at(index);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached, so "5s" is refused. The negated comparison also refuses NaN, which
    // `from_chars` accepts.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= kLargest)) {
        throw DriveError(fmt::format("'{}' is not a usable number", text));
    }
    return number;
}

int DriveCall::Int(std::size_t index) const {
    const std::optional<int> number = ParseInt(arguments.at(index));
    if (!number) throw DriveError(fmt::format("'{}' is not a whole number", arguments.at(index)));
    return *number;
}

DriveCommand::DriveCommand(std::string_view usage, std::function<void(DriveCall&)> run) {
    // Copies the usage first, because `TakeWord` below cuts the name off it. A name that is
    // already registered keeps its first command.
    Command command{std::string(usage), std::move(run)};
    Commands().emplace(TakeWord(usage), std::move(command));
}

DriveState::DriveState(std::string_view field, std::function<Json(Driver&)> read) {
    StateFields().emplace(field, std::move(read));
}

std::string Driver::Execute(std::string_view line) {
    Json answer;
    try {
        answer = Run(*this, line);
    } catch (const std::exception& error) {
        // Drops what the command had answered so far, but not what it had already done to the
        // game.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw here, outside the
    // `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tumbra
