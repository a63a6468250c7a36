#include <set>

#include "engine/data/StoredSettings.h"
#include "engine/text/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/localization/CSVReader.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/Localized.h"
#include "ui/localization/UILocalization.h"

namespace tumbra {
namespace {

using LocalizationTest = EngineTest;
using Table = LocalizationService::Table;
using testing::IsEmpty;

std::set<char> PlaceholdersOf(const std::string& text) {
    std::set<char> digits;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        digits.insert(text[at + 1]);
    }
    return digits;
}

TEST_F(LocalizationTest, TheTablesAgreeOnKeysAndPlaceholders) {
    const Table english = LocalizationService::LoadLocalizeFileHelper("English").value();
    for (const char* language : {"Chinese", "Arabic"}) {
        Table other = LocalizationService::LoadLocalizeFileHelper(language).value();
        for (const auto& [key, text] : english) {
            const auto entry = other.extract(key);
            EXPECT_TRUE(entry) << language << " lacks " << key;
            if (!entry) continue;
            EXPECT_EQ(PlaceholdersOf(entry.mapped()), PlaceholdersOf(text)) << language << " " << key;
        }
        EXPECT_THAT(other, IsEmpty()) << "only in " << language;
    }
    EXPECT_THAT(LogLines(Log::Level::Error), IsEmpty()) << "a key stands twice, or a comma is not quoted";
}

TEST(CSVReaderTest, SplitsLines) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,b", {"a", "b"}},
        {"a,", {"a"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b\r", {"a", "b", ""}},
        {R"("x, ""y""",z)", {R"(x, ""y"")", "z"}},
        {R"("open,b)", {R"("open)", "b"}},
        {R"("",b)", {R"("")", "b"}},
        {R"("a"b,c)", {"a", "b", "c"}},
        {R"("a""b)", {"a", R"("b)"}},
    };
    for (const auto& [line, fields] : cases) {
        EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
    }
}

TEST_F(LocalizationTest, TheFirstTextOfAKeyWins) {
    const Table table = LocalizationService::ParseLocalizeFile(
        CSVReader::SplitCsvGrid("Key,Text\na,\"x, \"\"y\"\"\",more\nb,\nb,,late\n,lost\nc,\"\"\n"));
    EXPECT_EQ(table, (Table{{"a", "x, \"y\""}, {"b", "late"}, {"c", "\""}}));
    EXPECT_THAT(LogLines(Log::Level::Error), testing::ElementsAre("Key a already exist"));
}

TEST_F(LocalizationTest, FollowsTheDeviceThenTheChoiceAndFallsBackToEnglish) {
    host.device.language = "ChineseSimplified";
    EXPECT_EQ(LocalizationService::Instance().Localization(), "Chinese");
    LocalizationService::Instance().ChangeLocalization("Arabic");
    Step();
    Relaunch();
    EXPECT_EQ(LocalizationService::Instance().Localization(), "Arabic");

    for (const char* unknown : {"Klingon", "../Localization/Chinese", ""}) {
        LocalizationService::Instance().ChangeLocalization(unknown);
        EXPECT_EQ(StoredSettings::GetString("localization"), "English");
        EXPECT_EQ(Localized("txt_DateTime", 2, 3), "2d:3h");
    }
}

TEST_F(LocalizationTest, ATextFollowsItsKeyAndTheLanguage) {
    AddResource("Localization/English.csv", "Key,Text\nhi,<size=9>one</size>\\ntwo");
    AddResource("Localization/Arabic.csv", "Key,Text\nhi,<size=9>أهلا</size>\\n{0} {1:00} {2}");
    Object& label = Make(R"(<Object><Text/><UILocalization key="hi" ForceUpperCase="true"/></Object>)");
    const Text& text = label.Get<Text>();
    Step();
    EXPECT_EQ(text.text, "<size=9>ONE</size>\nTWO");

    LocalizationService::Instance().ChangeLocalization("Arabic");
    EXPECT_THAT(text.text, testing::HasSubstr("أهلا"));
    EXPECT_EQ(Localized("hi", "{1}", 7), "<size=9>أهلا</size>\n{1} 07 {2}");

    label.Get<UILocalization>().SetKey("NOPE");
    EXPECT_EQ(text.text, "[ERROR KEY NOPE]");
    EXPECT_EQ(text.color, (Color{1, 0, 0}));
}

}  // namespace
}  // namespace tumbra
