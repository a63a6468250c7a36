/*
 * Checks the language tables, the CSV parser under them, the choice of language and the objects
 * that react to it. Lines are split into fields, fields become a table of keys and texts, and
 * texts are looked up by key in the current language. Tests that need tables of their own add them
 * as resources before the service is first used.
 */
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

/// Each placeholder's number, with the sign that stands in front of it: a gain of "+{0}" is one in every
/// language.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    // `+{0} of {1:00}` gives `+0` and `1`: one character after the brace is kept, so formats are
    // not compared. A set ignores order and repeats, which may differ between languages.
    std::set<std::string> placeholders;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const char before = at > 0 ? text[at - 1] : ' ';
        const std::string sign = before == '+' || before == '-' ? std::string(1, before) : "";
        placeholders.insert(sign + text[at + 1]);
    }
    return placeholders;
}

TEST_F(LocalizationTest, TheTablesAgreeOnKeysAndPlaceholders) {
    const Table english = LocalizationService::LoadLocalizeFileHelper("English").value();
    for (const char* language : {"Chinese", "Arabic"}) {
        Table other = LocalizationService::LoadLocalizeFileHelper(language).value();
        for (const auto& [key, text] : english) {
            // Taking each shared key out leaves just the keys that English lacks.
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
    // A comma at the end adds no field, but a carriage return there adds an empty one. Doubled
    // quotes stay doubled at this stage, and a quote that is never closed stays in the text.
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
    // `more` comes second for `a` and is refused with an error. The first `b` has no text and so
    // leaves room for `late`, the row without a key is dropped, and doubled quotes turn into
    // single ones, even where they are the whole field.
    EXPECT_EQ(table, (Table{{"a", "x, \"y\""}, {"b", "late"}, {"c", "\""}}));
    EXPECT_THAT(LogLines(Log::Level::Error), testing::ElementsAre("Key a already exist"));
}

TEST_F(LocalizationTest, FollowsTheDeviceThenTheChoiceAndFallsBackToEnglish) {
    host.device.language = "ChineseSimplified";
    EXPECT_EQ(LocalizationService::Instance().Localization(), "Chinese");
    LocalizationService::Instance().ChangeLocalization("Arabic");
    // `Relaunch` ends the run without warning, so the choice gets a frame to be stored first.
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
    // Capitals leave the tag alone, and the backslash and `n` in the table become a line break.
    EXPECT_EQ(text.text, "<size=9>ONE</size>\nTWO");

    LocalizationService::Instance().ChangeLocalization("Arabic");
    EXPECT_THAT(text.text, testing::HasSubstr("أهلا"));
    // The arguments go in at one pass: the `{1}` put in for `{0}` is not filled again, 7 is padded
    // to `07`, and `{2}` stays for want of an argument.
    EXPECT_EQ(Localized("hi", "{1}", 7), "<size=9>أهلا</size>\n{1} 07 {2}");

    label.Get<UILocalization>().SetKey("NOPE");
    EXPECT_EQ(text.text, "[ERROR KEY NOPE]");
    EXPECT_EQ(text.color, (Color{1, 0, 0}));
}

TEST_F(LocalizationTest, ARowTurnsRoundForArabicAndBackAgain) {
    AddResource("Localization/English.csv", "Key,Text\n");
    AddResource("Localization/Arabic.csv", "Key,Text\n");
    Object& row = Make(R"(<Object size="400 60"><RightToLeftRow/>
        <Object name="imgIcon" anchor="left" pos="30 0" size="50 50"/>
        <Object name="txtLabel" anchor="0 0 0.75 1" pivot="left" pos="70 0"><Text align="Left"/></Object>
        <Object name="txtMiddle"><Text align="Center"/></Object>
    </Object>)");
    Step();
    const Object& icon = row.Child("imgIcon");
    const Object& label = row.Child("txtLabel");
    const auto placeOf = [](const Object& object) { return object.WorldRect(); };
    const Rect iconLeft = placeOf(icon);
    const Rect labelLeft = placeOf(label);

    LocalizationService::Instance().ChangeLocalization("Arabic");
    // The row is centred on x = 0, so a mirrored edge changes its sign: the icon goes from
    // -195..-145 to 145..195.
    EXPECT_NEAR(placeOf(icon).min.x, -iconLeft.max.x, 1e-3);
    EXPECT_NEAR(placeOf(label).max.x, -labelLeft.min.x, 1e-3);
    EXPECT_NEAR(placeOf(label).min.x, -labelLeft.max.x, 1e-3);
    EXPECT_EQ(label.Get<Text>().align, Align::Right);
    EXPECT_EQ(row.Child("txtMiddle").Get<Text>().align, Align::Center);

    // Choosing Arabic again must not turn the row back, and the return to English must restore the
    // exact values.
    LocalizationService::Instance().ChangeLocalization("Arabic");
    LocalizationService::Instance().ChangeLocalization("English");
    EXPECT_EQ(placeOf(icon).min, iconLeft.min);
    EXPECT_EQ(placeOf(label).max, labelLeft.max);
    EXPECT_EQ(label.Get<Text>().align, Align::Left);
}

}  // namespace
}  // namespace tumbra
