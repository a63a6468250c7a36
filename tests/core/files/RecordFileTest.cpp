/*
 * Checks how game records are turned into .NET's binary serialization format and back, and into
 * JSON and back. Small helpers put streams together byte by byte, so a test can state the exact
 * form or spoil one part of it. Bytes are first read into a tree of values and then decoded into a
 * record, and either stage can refuse them with a FormatError. Sample files fix the bytes that the
 * encoder has to reproduce.
 */
#include <nlohmann/json.hpp>

#include "core/files/RecordFile.h"
#include "core/files/RecordJson.h"
#include "core/files/nrbf/Collections.h"
#include "core/files/nrbf/Stream.h"
#include "tests/core/files/SampleRecords.h"
#include "tests/support/HostTest.h"

namespace tumbra {
namespace {

using namespace std::string_literals;
using nrbf::FormatError;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Json = nlohmann::ordered_json;

using RecordFile = HostTest;

std::string Int(std::int32_t number) {
    // The format stores numbers with the low byte first, so this works on a machine that does the
    // same.
    return {reinterpret_cast<const char*>(&number), sizeof number};  // NOLINT(*-reinterpret-cast): its bytes.
}

std::string Text(const std::string& text) {
    // The length takes one byte only while it is below 128, as longer texts need more bytes in
    // this format. The list's class name below just fits with its 126 characters.
    return static_cast<char>(text.size()) + text;
}

/// A stream whose root is object 1.
std::string Stream(const std::string& records) {
    // The `s` suffix matters: without it the literal would end at its zero byte and add nothing.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

/// The start of a flat array of any objects.
std::string ObjectArray(int id, int length) {
    return "\x07" + Int(id) + "\0"s + Int(1) + Int(length) + "\x02";
}

std::string ReferenceTo(int id) {
    return "\x09" + Int(id);
}

TEST_F(RecordFile, FilesOfEarlierReleasesKeepTheirMeaningAndTheirBytes) {
    // Both directions are compared, so a change that still reads old files but writes them
    // differently fails too.
    const auto check = [](const char* name, const auto& record, auto decode) {
        const std::string bytes = ReadTestFile("core/files/samples/"s + name);
        EXPECT_TRUE(decode(bytes) == record) << name;
        EXPECT_TRUE(EncodeRecord(record) == bytes) << name;
    };
    check("userPref.gd", SampleProfile(), DecodeProfile);
    check("boosterStatus.gd", SampleBoosters(), DecodeBoosters);
    check("savedGameData.gd", SampleGame(), DecodeGame);
}

TEST_F(RecordFile, AListIsWrittenInTheStandardForm) {
    const std::string name =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    // The list holds a reference to its items, then its size and its version. The items follow as
    // object 2.
    const std::string list = "\x04" + Int(1) + Text(name) + Int(3) + Text("_items") + Text("_size") +
                             Text("_version") + "\x07\0\0\x08\x08\x08"s + ReferenceTo(2) + Int(2) + Int(2);
    const std::string items = "\x0f" + Int(2) + Int(2) + "\x08" + Int(5) + Int(-6);
    EXPECT_EQ(nrbf::Write(nrbf::MakeList(nrbf::PrimitiveType(nrbf::Primitive::Int32), {{5}, {-6}})),
              Stream(list + items));
}

TEST_F(RecordFile, AQueueIsReadAsARingWithSpareSlots) {
    // The ring has four slots: "new", two empty ones and "old". It starts at slot 3 and holds two
    // items, so reading goes from slot 3 round to slot 0 and gives "old" before "new".
    const std::string queue = "\x04" + Int(1) + Text("Queue") + Int(3) + Text("_array") + Text("_head") +
                              Text("_size") + "\x02\0\0\x08\x08"s + ReferenceTo(2) + Int(3) + Int(2);
    const std::string slots =
        ObjectArray(2, 4) + "\x06" + Int(3) + Text("new") + "\x0d\x02\x06" + Int(4) + Text("old");
    const std::string bytes = Stream(queue + slots);
    const nrbf::Value tree = nrbf::Read(bytes);
    const auto items = nrbf::QueueItems(tree);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->As<std::string>(), "old");
    EXPECT_EQ(items[1]->As<std::string>(), "new");
}

TEST_F(RecordFile, AbsentAndEmptyMembersSurvive) {
    GameInProgress game;
    EXPECT_TRUE(DecodeGame(EncodeRecord(game)) == game);
    game.presentObject = PresentObject{.GemAmount = 9};
    // One coming row without any cells, which must not turn into an empty queue.
    game.NextVirtualRowQueue = {{}};
    // A text of this size needs a length of several bytes.
    game.activeTheme.assign(20'000, 'x');
    EXPECT_TRUE(DecodeGame(EncodeRecord(game)) == game);
}

TEST_F(RecordFile, HostileStreamsAreRefused) {
    std::string nested;
    std::string doubling;
    // Each array has room for one item, and the next array is that item, so they nest 5000 deep.
    for (int id = 1; id <= 5000; ++id)
        nested += ObjectArray(id, 1);
    // Twelve arrays each refer eight times to the next one. Some hundred entries would unfold into
    // 8 to the power of 12 items, nearly 69 billion.
    for (int id = 1; id <= 12; ++id) {
        doubling += ObjectArray(id, 8);
        for (int item = 0; item < 8; ++item)
            doubling += ReferenceTo(id + 1);
    }
    // The empty array 13 gives the last references of the doubling case a target, so that only the
    // size is at fault. In the third case an array contains itself. Where a huge length is
    // claimed, the refusal must come before memory is set aside for it.
    const std::pair<std::string, const char*> cases[] = {
        {nested, "objects are nested too deeply"},
        {doubling + ObjectArray(13, 0), "holds too much"},
        {ObjectArray(1, 1) + ReferenceTo(1), "references are nested too deeply"},
        {ObjectArray(1, 1) + ReferenceTo(7), "leads nowhere"},
        {ObjectArray(1, 0) + ObjectArray(1, 0), "share an id"},
        {ObjectArray(1, -1), "negative"},
        {ObjectArray(1, INT32_MAX) + "\x0e" + Int(INT32_MAX), "too large"},
        {ObjectArray(1, 2) + "\x0d\x03", "run of nulls"},
        {"\x04" + Int(1) + Text("A") + Int(INT32_MAX), "more members"},
        {"\x01" + Int(1) + Int(9), "unknown class"},
        {"\x06" + Int(1) + "\xff\xff\xff\xff\x07", "too long"},
    };
    for (const auto& [records, problem] : cases) {
        const std::string bytes = Stream(records);
        EXPECT_THAT([&] { nrbf::Read(bytes); }, ThrowsMessage<FormatError>(HasSubstr(problem)));
    }
}

TEST_F(RecordFile, ACutFileOrOneOfAnotherClassIsRefused) {
    const std::string bytes = EncodeRecord(SampleBoosters());
    // Every shorter length is tried, from an empty file to one that lacks its last byte. None may
    // yield a half-filled record.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(DecodeBoosters(bytes.substr(0, length)), FormatError) << length;
    }
    EXPECT_THAT([&] { DecodeProfile(bytes); }, ThrowsMessage<FormatError>(HasSubstr("expected a UserPref")));
}

TEST_F(RecordFile, AGameThatCannotBePlayedIsRefused) {
    using Game = GameInProgress;
    // Each entry spoils one thing in a game that is otherwise sound and names a word that the
    // refusal must contain, so a refusal for another reason does not pass.
    const std::pair<void (*)(Game&), const char*> cases[] = {
        {[](Game& game) { game.boardMatrix.At(0, 2) = 0; }, "broken"},
        {[](Game& game) { game.boardMatrix.At(0, 3) = 3; }, "broken"},
        {[](Game& game) { game.boardMatrix.At(5, 0) = 13; }, "broken"},
        {[](Game& game) { game.boardMatrix.rows[1] = {0, 0, 0, 0, 0, 0, 0, 10}; }, "broken"},
        {[](Game& game) { game.boardMatrix.rows[1] = {10, 13, 0, 0, 0, 0, 0, 0}; }, "broken"},
        {[](Game& game) { game.boardMatrix.At(9, 0) = INT32_MIN; }, "broken"},
        {[](Game& game) { game.CurrentLevelBrickFeatureList.erase(8); }, "no feature"},
        {[](Game& game) { game.CurrentLevelBrickFeatureList[8].BrickColorId = 5; }, "colour"},
        {[](Game& game) { game.CurrentLevelBrickFeatureList[8].BrickType = BrickTypeEnum{7}; },
         "BrickTypeEnum"},
        {[](Game& game) { game.NextVirtualRowQueue[0][0] = 5; }, "width"},
        {[](Game& game) { game.BrickIdCounter = -1; }, "counter"},
    };
    for (const auto& [spoil, problem] : cases) {
        Game game = SampleGame();
        spoil(game);
        // The encoder writes the spoiled game as it is; the decoder is the one to refuse it.
        EXPECT_THAT([&] { DecodeGame(EncodeRecord(game)); }, ThrowsMessage<FormatError>(HasSubstr(problem)));
    }

    std::string turned = EncodeRecord(SampleGame());
    // Turns the board from 10 by 8 into 8 by 10. Both have 80 cells and the file keeps its length,
    // so only a check of the shape can notice.
    turned.replace(turned.find(Int(2) + Int(10) + Int(8)), 12, Int(2) + Int(8) + Int(10));
    EXPECT_THAT([&] { DecodeGame(turned); }, ThrowsMessage<FormatError>(HasSubstr("wrong size")));
}

TEST_F(RecordFile, AnUnknownSkinOrMaskReadsAsTheFirst) {
    // Mask 10, skin 2 and the two values of -1 are out of range and become 0. Mask 9 is known and
    // stays, and the gems are untouched.
    const UserPref stored{.Gems = 5,
                          .ShamanMaskIndex = 10,
                          .ShamanMaskIndexesUnlocked = {-1, 9},
                          .selectedSkinIndex = 2,
                          .selectedSkinIndex_PreviousSelection = -1};
    EXPECT_TRUE(DecodeProfile(EncodeRecord(stored)) ==
                (UserPref{.Gems = 5, .ShamanMaskIndexesUnlocked = {0, 9}}));
}

TEST_F(RecordFile, JsonCarriesEveryMemberBothWays) {
    const Json json = ToJson(SampleProfile());
    // The count has to be raised with every member that the profile gains.
    EXPECT_EQ(json.size(), 82u);
    EXPECT_EQ(json["UserHighScoreLastBeaten"], "2024-02-29T18:30:05.1234567");
    // An absent text is written as null and not left out.
    EXPECT_TRUE(json["UserFacebookId"].is_null());
    UserPref profile;
    // The target starts with default values, so a member that the JSON failed to carry would show
    // as a difference.
    ApplyJson(profile, json);
    EXPECT_TRUE(profile == SampleProfile());

    EXPECT_EQ(ToJson(SampleBoosters())["BoosterList"][0]["BoosterName"], "BlowingBrick");
    GameBoosters boosters;
    ApplyJson(boosters, ToJson(SampleBoosters()));
    EXPECT_TRUE(boosters == SampleBoosters());
}

TEST_F(RecordFile, WrongJsonChangesNothing) {
    // In turn: an unknown member, a fraction, a number one past 32 bits, a number for a flag, a
    // day that 2023 does not have, and a text that is no date.
    for (const char* member :
         {R"("Jewels": 1)", R"("CurrentXP": 1.5)", R"("CurrentXP": 4294967296)", R"("MusicOn": 0)",
          R"("FirstGameOpen": "2023-02-29")", R"("FirstGameOpen": "soon")"}) {
        UserPref profile;
        // The valid gems come before the wrong member. They must not be applied either, so the
        // whole object has to be checked before the profile changes.
        EXPECT_ANY_THROW(ApplyJson(profile, Json::parse(R"({"Gems": 7, )"s + member + "}"))) << member;
        EXPECT_TRUE(profile == UserPref()) << member;
    }
}

}  // namespace
}  // namespace tumbra
