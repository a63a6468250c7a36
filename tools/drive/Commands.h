#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/drive/Driver.h"

// The driver's command language. A file of this folder adds to it by defining constants:
//
//     const DriveCommand kSkip("skip SECONDS", [](DriveCall& call) { call.driver.Skip(call.Number(0)); });
//     const DriveState kScene("scene", [](Driver&) { return Scene::ActiveName(); });

namespace tumbra {

/// One use of a command. An exception becomes its answer's error.
struct DriveCall {
    /// These two throw `DriveError` when the argument is something else.
    double Number(std::size_t index) const;
    int Int(std::size_t index) const;

    Driver& driver;
    /// As many as the usage names, an optional one left out being empty. The last takes the rest of the line.
    std::vector<std::string> arguments;
    nlohmann::ordered_json answer;
};

struct DriveCommand {
    /// `usage` is the name and the arguments, an optional one in brackets: "tree [NAME]".
    DriveCommand(std::string_view usage, std::function<void(DriveCall&)> run);
};

/// A field of the answer to `state`.
struct DriveState {
    DriveState(std::string_view field, std::function<nlohmann::ordered_json(Driver&)> read);
};

}  // namespace tumbra
