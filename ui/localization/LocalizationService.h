#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

namespace tumbra {

struct CsvGrid;
class Text;

/// The current language and its texts, from the resource "Localization/<language>.csv". Texts stay in logical
/// order in every language: `Text` joins and orders Arabic when it lays it out, after the placeholders are
/// filled and the tags are read.
class LocalizationService {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DefaultLocalizationName = "English";
    static constexpr std::string_view kEmptyMarker = "[EMPTY]";
    static std::string MissingMarker(std::string_view key);

    static LocalizationService& Instance();
    void OnFirstUse() { ChangeLocalization(GetLocalization()); }

    /// The language in use.
    const std::string& Localization() const { return localization_; }
    /// Whether the language in use is read from right to left.
    bool ReadsRightToLeft() const;
    /// Loads, stores and announces the language. One that has no table becomes English.
    void ChangeLocalization(std::string language);
    void LoadDefault() { ChangeLocalization(std::string(DefaultLocalizationName)); }

    /// The stored choice, or else the device's language.
    static std::string GetLocalization();
    /// Only stores the choice.
    static void SetLocalization(std::string_view localize);

    /// The text as the table has it, or a marker. `Localized` also makes it ready to show.
    std::string GetTextByKey(std::string_view key) const {
        return GetTextByKeyWithLocalize(key, localization_);
    }
    /// As `GetTextByKey`; the text that will show it makes no difference.
    std::string GetTextByKeyWithUITextComponent(std::string_view key, const Text& /*textComponent*/) const {
        return GetTextByKey(key);
    }
    /// The text of the current language; `localize` only must not be empty.
    std::string GetTextByKeyWithLocalize(std::string_view key, std::string_view localize) const;

    /// The keys of the loaded table.
    std::vector<std::string> GetLocalizations() const;
    /// The keys of the current language's resource, read afresh.
    static std::optional<std::vector<std::string>> GetLocalizationKeys();

    static std::string LocalizationFilePath(std::string_view language);
    /// Nothing when the language has no table.
    static std::optional<Table> LoadLocalizeFileHelper(std::string_view language);
    /// Skips the header row. The first text of a key wins, and every further one is logged.
    static Table ParseLocalizeFile(const CsvGrid& grid);

    Signal<> OnChangeLocalization;

private:
    std::string localization_{DefaultLocalizationName};
    Table localizationLibrary_;
};

}  // namespace tumbra
