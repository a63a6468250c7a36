// Feeds every input to the record readers and to the CSV reader.

#include <cstdint>
#include <cstdlib>

#include "boosters/inventory/Booster.h"
#include "core/files/RecordFile.h"
#include "core/files/nrbf/Value.h"
#include "core/state/GameInProgress.h"
#include "core/state/UserPref.h"
#include "ui/localization/CSVReader.h"

namespace tumbra {
namespace {

// Aborts instead of throwing, so that a broken rule ends the process as a crash, which the fuzzer
// records, also in builds where assert is switched off.
void Check(bool condition) {
    if (!condition) std::abort();
}

/// A reader may refuse the bytes, but only with a `FormatError`; what it accepts must survive the next save.
template <class Record>
std::optional<Record> FuzzRecord(std::string_view bytes, Record (*decode)(std::string_view)) {
    std::optional<Record> record;
    try {
        // Any exception but FormatError passes through and ends the run as a finding.
        record = decode(bytes);
    } catch (const nrbf::FormatError&) {
        return std::nullopt;
    }
    const std::string saved = EncodeRecord(*record);
    // Compares two encodings, not the input: the first save may differ from the bytes that came
    // in, but from then on it must be stable. This decode stands outside the try, so refusing
    // one's own save also counts as a finding.
    Check(EncodeRecord(decode(saved)) == saved);
    return record;
}

void FuzzGame(std::string_view bytes) {
    const auto game = FuzzRecord(bytes, DecodeGame);
    if (!game) return;
    const BrickFeatures features = DeSerializeBrickFeature(game->CurrentLevelBrickFeatureList);
    BoardMatrix rebuilt;
    // Places the bricks one by one on an empty board, which must then equal the decoded one; each
    // brick also needs an entry in the feature list.
    for (const PlacedBrick& brick : game->boardMatrix.Bricks()) {
        Check(features.contains(brick.id));
        rebuilt.Place(brick);
    }
    Check(rebuilt == game->boardMatrix);
}

void FuzzCsv(std::string_view text) {
    std::size_t cellBytes = 0;
    for (const auto& row : CSVReader::SplitCsvGrid(text).rows) {
        for (const std::string& cell : row)
            cellBytes += cell.size();
    }
    // Splitting may drop separators but not add text: the cells of 'a,b' may hold 3 bytes at most.
    Check(cellBytes <= text.size());
}

}  // namespace
}  // namespace tumbra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tumbra::FuzzRecord(bytes, tumbra::DecodeProfile);
    tumbra::FuzzRecord(bytes, tumbra::DecodeBoosters);
    tumbra::FuzzGame(bytes);
    tumbra::FuzzCsv(bytes);
    return 0;
}
