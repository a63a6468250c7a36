#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumbra {

/// The cells of a comma-separated text. Rows keep their own lengths, so a grid is never larger than its text.
struct CsvGrid {
    /// Empty for a cell that the text does not have.
    std::string_view Cell(std::size_t column, std::size_t row) const;

    std::vector<std::vector<std::string>> rows;
};

/// Reads the language tables. A field in double quotes may hold commas, but never a line end.
class CSVReader {
public:
    /// A pair of double quotes in a cell stands for one.
    static CsvGrid SplitCsvGrid(std::string_view csvText);
    /// The fields without their enclosing quotes. A comma that ends the line adds no field.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
};

}  // namespace tumbra
