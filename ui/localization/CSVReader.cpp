#include "ui/localization/CSVReader.h"

#include <algorithm>
#include <optional>

#include "engine/base/Strings.h"

namespace tumbra {
namespace {

/// Where the quoted run that opens the text closes. The run is as long as it can be, and never empty.
std::optional<std::size_t> ClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return std::nullopt;
    std::optional<std::size_t> closing;
    for (std::size_t at = text.find('"', 1); at != std::string_view::npos; at = text.find('"', at + 2)) {
        if (at > 1) closing = at;
        if (!text.substr(at + 1).starts_with('"')) break;
    }
    return closing;
}

/// Takes one field, and the comma after it, off the front of a line that is not empty.
std::string_view TakeField(std::string_view& line) {
    const std::optional<std::size_t> closing = ClosingQuote(line);
    const std::string_view field =
        closing ? line.substr(1, *closing - 1) : line.substr(0, line.find_first_of(",\r\n"));
    line.remove_prefix(closing ? *closing + 1 : field.size());
    if (field.empty() || line.starts_with(',')) line.remove_prefix(1);
    return field;
}

}  // namespace

std::string_view CsvGrid::Cell(std::size_t column, std::size_t row) const {
    if (row >= rows.size() || column >= rows[row].size()) return {};
    return rows[row][column];
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    CsvGrid grid;
    for (std::size_t begin = 0; begin <= csvText.size();) {
        const std::size_t end = std::min(csvText.find('\n', begin), csvText.size());
        for (std::string& cell : grid.rows.emplace_back(SplitCsvLine(csvText.substr(begin, end - begin)))) {
            cell = ReplaceAll(cell, "\"\"", "\"");
        }
        begin = end + 1;
    }
    return grid;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    while (!line.empty()) {
        fields.emplace_back(TakeField(line));
    }
    return fields;
}

}  // namespace tumbra
