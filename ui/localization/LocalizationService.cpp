/*
 * Keeps one language's table in memory and looks texts up in it. `ChangeLocalization` is the
 * centre: `LoadLocalizeFileHelper` checks the name and reads the resource, `ParseLocalizeFile`
 * builds the table, and the choice is then stored and announced. On first use the language comes
 * from `GetLocalization`. Lookups don't fail; they return a marker that shows up on screen.
 */
#include "ui/localization/LocalizationService.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "platform/Device.h"
#include "platform/Resources.h"
#include "ui/localization/CSVReader.h"

namespace tumbra {
namespace {

constexpr std::string_view kSettingKey = "localization";
constexpr std::array<std::string_view, 1> kRightToLeftLanguages{"Arabic"};

std::vector<std::string> KeysOf(const LocalizationService::Table& table) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : table) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

std::string LocalizationService::MissingMarker(std::string_view key) {
    return fmt::format("[ERROR KEY {}]", key);
}

LocalizationService& LocalizationService::Instance() {
    return Single<LocalizationService>();
}

bool LocalizationService::ReadsRightToLeft() const {
    return std::ranges::find(kRightToLeftLanguages, localization_) != kRightToLeftLanguages.end();
}

void LocalizationService::ChangeLocalization(std::string language) {
    std::optional<Table> table = LoadLocalizeFileHelper(language);
    // `LoadDefault` calls this method again, so English must not take this way out or the calls
    // would never end. If English itself has no table, the game goes on with an empty one and
    // lookups give markers.
    if (!table && language != DefaultLocalizationName) return LoadDefault();
    localization_ = std::move(language);
    localizationLibrary_ = std::move(table).value_or(Table());
    SetLocalization(localization_);
    // Comes last, so that listeners who fetch their texts again already get the new language and
    // table.
    OnChangeLocalization.Emit();
}

std::string LocalizationService::GetLocalization() {
    const std::string language =
        StoredSettings::GetString(kSettingKey, Service<platform::Device>().Language());
    // The resource name is built from this value, so this variant shares the "Chinese" table. That
    // applies to a stored choice as well as to the device's language.
    return language == "ChineseSimplified" ? "Chinese" : language;
}

void LocalizationService::SetLocalization(std::string_view localize) {
    StoredSettings::SetString(kSettingKey, localize);
}

std::string LocalizationService::GetTextByKeyWithLocalize(std::string_view key,
                                                          std::string_view localize) const {
    // The language is only checked for being empty; the search below uses the loaded table
    // whatever `localize` names.
    if (key.empty() || localize.empty()) return std::string(kEmptyMarker);
    const auto entry = localizationLibrary_.find(key);
    return entry == localizationLibrary_.end() ? MissingMarker(key) : entry->second;
}

std::vector<std::string> LocalizationService::GetLocalizations() const {
    return KeysOf(localizationLibrary_);
}

std::optional<std::vector<std::string>> LocalizationService::GetLocalizationKeys() {
    // Reads and parses the resource on every call and leaves the loaded table alone. Nothing comes
    // back if the resource can't be read.
    const std::optional<Table> table = LoadLocalizeFileHelper(Instance().Localization());
    return table ? std::optional(KeysOf(*table)) : std::nullopt;
}

std::string LocalizationService::LocalizationFilePath(std::string_view language) {
    return fmt::format("Localization/{}.csv", language);
}

std::optional<LocalizationService::Table> LocalizationService::LoadLocalizeFileHelper(
    std::string_view language) {
    // The name comes from a file that the player can edit, and becomes a path.
    if (!std::ranges::all_of(language, [](unsigned char c) { return std::isalpha(c); })) return std::nullopt;
    const std::optional<std::string> text =
        Service<platform::Resources>().Read(LocalizationFilePath(language));
    if (!text) return std::nullopt;
    return ParseLocalizeFile(CSVReader::SplitCsvGrid(*text));
}

LocalizationService::Table LocalizationService::ParseLocalizeFile(const CsvGrid& grid) {
    Table table;
    for (std::size_t row = 1; row < grid.rows.size(); ++row) {
        const std::string_view key = grid.Cell(0, row);
        if (key.empty()) continue;
        // The first cell after the key that isn't empty becomes the text. The row `play,,Start,Go`
        // stores "Start" under "play" and logs "Go" as a repeat.
        for (std::size_t column = 1; column < grid.rows[row].size(); ++column) {
            const std::string_view text = grid.Cell(column, row);
            // `emplace` leaves an existing entry untouched, which is how the first text wins, also
            // across rows with the same key.
            if (!text.empty() && !table.emplace(key, text).second) Log::Error("Key {} already exist", key);
        }
    }
    return table;
}

}  // namespace tumbra
