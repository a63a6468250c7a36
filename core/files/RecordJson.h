#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tumbra {

struct Booster;
struct GameBoosters;
struct UserPref;

/// A record as an object of its members in file order. Enumerations travel by name, dates as
/// "2024-05-31T18:30:00" with a fraction where there is one, and an absent text as null.
nlohmann::ordered_json ToJson(const UserPref& profile);
nlohmann::ordered_json ToJson(const Booster& booster);
nlohmann::ordered_json ToJson(const GameBoosters& boosters);

/// Sets the members that the object names and keeps the others. An unknown name or a value of the wrong kind
/// throws and changes nothing.
void ApplyJson(UserPref& profile, const nlohmann::ordered_json& members);
void ApplyJson(GameBoosters& boosters, const nlohmann::ordered_json& members);

}  // namespace tumbra
