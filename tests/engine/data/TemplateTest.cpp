/*
 * Builds objects from small XML templates and by cloning, and checks that values, messages and
 * references land in the right copy. Probe carries the evidence: its number, its handle and its
 * bound message show which object was reached. Templates go in through AddResource before anything
 * uses them, and Relaunch begins a new run, which also shows what stored settings keep.
 */
#include <gmock/gmock.h>

#include "engine/data/StoredSettings.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using TemplateTest = EngineTest;

TEST_F(TemplateTest, AUseOverridesOnlyWhatItNamesAndEachCopyRefersToItsOwnParts) {
    AddResource("Test/Card.xml", R"(<Object tag="Card" pos="1 2 -3"><Probe number="1" other="label"/>
        <Object name="face"><Object name="label"><Probe number="5"/></Object></Object></Object>)");
    Object& root = Make(R"xml(<Object>
        <Object use="Test/Card" name="plain"/>
        <Object use="Test/Card" name="edited" pos="4 5"><Probe number="2"/>
          <In path="label" active="false"><Probe bound="Count(10)"/></In>
          <Object name="behind" index="0"><Probe bound="plain/face/label:Count(20)"/></Object>
        </Object></Object>)xml");
    Object& edited = root.Child("edited");
    EXPECT_EQ(edited.Tag(), "Card");
    // The card's pos is 1 2 -3 and this use names only 4 5, so the depth of -3 must survive.
    EXPECT_EQ(edited.LocalPosition(), Vec3(4, 5, -3));
    EXPECT_EQ(edited.Get<Probe>().number, 2);
    // Both uses hold a label below face; the handle has to lead into this copy, not into plain.
    EXPECT_EQ(edited.Get<Probe>().other.Get(), &edited.Child("face/label"));
    EXPECT_FALSE(edited.Child("face/label").IsActive());
    // Child 0 is behind, since index="0" puts it ahead of face. Its message leaves this copy for
    // the label of plain: 5 + 20 = 25.
    edited.Child(std::size_t{0}).Get<Probe>().bound.Send();
    EXPECT_EQ(root.Child("plain/face/label").Get<Probe>().number, 25);
}

TEST_F(TemplateTest, ACloneTakesPresentValuesAndPointsAtItsOwnChildren) {
    Object& original = Make(R"(<Object><Probe other="part"/><Object name="part"><Probe/></Object></Object>)");
    Object& outsider = Object::Create("outsider");
    original.Get<Probe>().number = 9;
    original.Child("part").Get<Probe>().other = outsider;
    Object& copy = Clone(original, {.position = Vec3(1, 2, 3)});
    EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
    // The 9 was set after the original's creation, so seeing it here proves that a clone has its
    // values before OnCreate runs.
    EXPECT_EQ(copy.Get<Probe>().numberAtCreation, 9);
    EXPECT_EQ(copy.Get<Probe>().other.Get(), &copy.Child("part"));
    EXPECT_EQ(copy.Child("part").Get<Probe>().other.Get(), &outsider);
}

TEST_F(TemplateTest, EveryFaultNamesFileLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Gadget/>", "Gadget"},
        {R"(<Probe colour="1"/>)", "colour"},
        {R"(<Probe number="many"/>)", "many"},
        {R"(<Probe other="nobody"/>)", "nobody"},
        {R"(<Probe other="twin"/><Object name="twin"/><Object name="twin"/>)", "ambiguous"},
        {R"(<Probe bound="Dance"/>)", "Dance"},
        {R"(<Probe bound="Count"/>)", "argument"},
        {R"(<Image picture="no/such"/>)", "no/such"},
        {R"(<Object use="No/Such"/>)", "No/Such"},
        {R"(<Object use="Test/Broken"/>)", "uses itself"},
        {R"(<Object anchor="up"/>)", "up"},
        {R"(<In path="nothing"/>)", "nothing"},
        {"<Object name=a/>", "attribute"},
    };
    for (const auto& [line, cause] : cases) {
        Relaunch();
        AddResource("Test/Broken.xml", "<Object>\n" + line + "\n</Object>");
        EXPECT_THAT([] { Instantiate(Template::Load("Test/Broken")); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith("Test/Broken.xml:2: "), testing::HasSubstr(cause))));
    }
}

using StoredSettingsTest = EngineTest;

TEST_F(StoredSettingsTest, ValuesOutlastTheRunAndADamagedFileGivesDefaults) {
    StoredSettings::SetInt("int", -4);
    StoredSettings::SetFloat("float", 2);
    StoredSettings::SetString("text", "中文");
    // Nothing asks for a save: a single frame has to be enough to keep the values.
    Step();
    Relaunch();
    EXPECT_EQ(StoredSettings::GetInt("int"), -4);
    EXPECT_EQ(StoredSettings::GetFloat("float"), 2);
    EXPECT_EQ(StoredSettings::GetString("text"), "中文");
    EXPECT_EQ(StoredSettings::GetInt("text", 8), 8);

    host.files.Write("settings.json", "{\"int\": 3, \xff");
    Relaunch();
    // The entry for int stands whole before the damage, yet it goes with the rest of the file.
    EXPECT_FALSE(StoredSettings::HasKey("int"));
}

}  // namespace
}  // namespace tumbra
