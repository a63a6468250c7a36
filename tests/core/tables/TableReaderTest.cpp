/*
 * Reads level tables from XML resources made up in the test, then the shipped challenge table. A
 * well-formed table fills the records and leaves zeros for what is absent, while one bad value
 * rejects the whole table with its file and line.
 */
#include "core/tables/TableReader.h"
#include "engine/data/Fields.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using Tables = EngineTest;

TEST_F(Tables, ALevelIsReadWithZeroForWhatItLeavesOut) {
    // The Mood attribute and the Note element match no field and are skipped. The colour is given
    // as a child element with spaces around it and must still read as 4.
    AddResource("Table.xml", R"(<levels>
      <LevelListItem LevelNo="3" TutorialLevel="1" TargetMoveCount="9" TargetLevelUpScore="500" Mood="calm">
        <BrickList>
          <Brick Probability="40" TemplateVariableName="b" TemplateListIndex="1" BrickType="Blowing" BrickLength="2">
            <ColorId> 4 </ColorId>
          </Brick>
          <Brick/>
        </BrickList>
        <TargetList><TargetItem ColorId="2" TargetScore="30"/></TargetList>
        <ColorList><ColorItem ColorId="1" Probability="20"/></ColorList>
        <BrickSetup><BrickLine IndexValues="0,1"/><Note/></BrickSetup>
      </LevelListItem>
      <LevelListItem/>
    </levels>)");
    const auto levels = ReadLevels("Table").value().LevelListItem;
    ASSERT_EQ(levels.size(), 2u);
    // FieldsAre compares members in the order they are declared, so adding or moving a member of
    // these records means changing this list. The bare Brick element gives zeros, an empty name
    // and the Empty type.
    EXPECT_THAT(levels[0], FieldsAre(ElementsAre(FieldsAre(40, "b", 1, BrickTypeEnum::Blowing, 2, 4),
                                                 FieldsAre(0, "", 0, BrickTypeEnum::Empty, 0, 0)),
                                     3, 1, 9, 500, ElementsAre(FieldsAre(2, 30, 0)),
                                     ElementsAre(FieldsAre(1, 20)), ElementsAre(FieldsAre("0,1")), 0));
    // The same table read as challenge levels gives an empty optional and does not throw.
    EXPECT_FALSE(ReadChLevels("Table"));
}

TEST_F(Tables, OneBadValueFailsTheWholeTable) {
    // A name in the wrong case, a number with text after it and a tag that is never closed.
    for (const char* brick : {R"(<Brick BrickType="blowing"/>)", R"(<Brick BrickLength="2x"/>)", "<Brick>"}) {
        AddResource("Table.xml",
                    fmt::format("<levels><LevelListItem><BrickList>\n{}</BrickList></LevelListItem></levels>",
                                brick));
        EXPECT_THAT([] { ReadLevels("Table"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("Table.xml:2")))
            << brick;
    }
    EXPECT_THROW(ReadLevels("Missing"), DataError);
}

TEST_F(Tables, TheShippedChallengesAreComplete) {
    const auto levels = ReadChLevels("ChallengeLevelData").value().LevelListItem;
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(levels.empty());
    for (const ChLevelItem& level : levels) {
        int probability = 0;
        for (const Brick& brick : level.BrickList)
            probability += brick.Probability;
        EXPECT_EQ(probability, 100);
        // at(0) throws on an empty list, so a level with no target or no characteristic fails here
        // too.
        EXPECT_GT(level.ChTargetItem.TargetBundle.at(0).targetCount, 0);
        EXPECT_NE(level.ChCharacteristicList.at(0).targetType, "");
    }
}

}  // namespace
}  // namespace tumbra
