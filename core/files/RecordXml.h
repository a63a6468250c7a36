#pragma once

#include <string>

namespace tumbra {

struct GameBoosters;
struct UserPref;

/// A record as an XML document with one element for each member, spelled as in its JSON form.
std::string SerializeObject(const UserPref& profile);
std::string SerializeObject(const GameBoosters& boosters);

}  // namespace tumbra
