#pragma once

#include <string>
#include <string_view>

namespace tumbra {

struct GameBoosters;
struct GameInProgress;
struct UserPref;

/// The bytes of the file that holds the record.
std::string EncodeRecord(const UserPref& profile);
std::string EncodeRecord(const GameBoosters& boosters);
std::string EncodeRecord(const GameInProgress& game);

// Each of these throws `nrbf::FormatError` unless the bytes hold its record in a state that can be played.

/// A skin or mask index out of range reads as 0.
UserPref DecodeProfile(std::string_view bytes);
GameBoosters DecodeBoosters(std::string_view bytes);
GameInProgress DecodeGame(std::string_view bytes);

}  // namespace tumbra
