/*
 * Turns XML tables into plain records. Each public reader passes its root name, item name and item
 * reader to ReadTable, which opens the file, checks the root and collects the items. The item
 * readers work through Element, which supplies defaults for absent parts and reports unreadable
 * values against their node. The records copy everything they need, so nothing refers to the XML
 * once a reader returns.
 */
#include "core/tables/TableReader.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/data/XmlFile.h"

namespace tumbra {
namespace {

/// An element of a table. One that is missing has nothing in it.
class Element {
public:
    // Keeps a reference to the file for error reports, so an Element must not outlive it.
    Element(const XmlFile& file, pugi::xml_node node) : file_(file), node_(node) {}

    // A missing child gives an empty node, on which further lookups also find nothing; chained
    // calls therefore need no checks.
    Element Child(const char* name) const { return {file_, node_.child(name)}; }

    // Reads the direct children of that name in document order; the item type is deduced from the
    // reader passed in.
    template <class Item>
    std::vector<Item> All(const char* name, Item (*read)(const Element&)) const {
        std::vector<Item> items;
        for (const pugi::xml_node child : node_.children(name))
            items.push_back(read({file_, child}));
        return items;
    }

    std::string Text(const char* attribute) const { return node_.attribute(attribute).value(); }
    // An absent attribute is parsed as "0", so it yields zero rather than an error.
    int Int(const char* attribute) const {
        return Parse(node_.attribute(attribute).as_string("0"), ParseInt);
    }
    // For numbers written as an element's content instead of as an attribute.
    int IntContent() const { return Parse(node_.text().as_string("0"), ParseInt); }
    BrickTypeEnum BrickType(const char* attribute) const {
        return Parse(node_.attribute(attribute).as_string("Empty"), ParseEnum<BrickTypeEnum>);
    }

private:
    template <class T>
    T Parse(std::string_view text, std::optional<T> (*parse)(std::string_view)) const {
        // Trimmed first, so " 12 " reads as 12; the error message quotes the text untrimmed.
        const std::optional<T> value = parse(Trim(text));
        // Fail throws, which is why the value can be dereferenced below without another check.
        if (!value) file_.Fail(node_, fmt::format("\"{}\" is no valid value here", text));
        return *value;
    }

    const XmlFile& file_;
    pugi::xml_node node_;
};

Brick ReadBrick(const Element& brick) {
    // A brick holds its colour in a child element, whereas targets and colour entries hold it in
    // an attribute.
    return {.Probability = brick.Int("Probability"),
            .TemplateVariableName = brick.Text("TemplateVariableName"),
            .TemplateListIndex = brick.Int("TemplateListIndex"),
            .BrickType = brick.BrickType("BrickType"),
            .BrickLength = brick.Int("BrickLength"),
            .ColorId = brick.Child("ColorId").IntContent()};
}

BrickLine ReadBrickLine(const Element& line) {
    return {line.Text("IndexValues")};
}

TargetItem ReadTargetItem(const Element& target) {
    // Filled by position: all three fields are ints, so a change of their order in TargetItem
    // would still compile but mix up the values.
    return {target.Int("ColorId"), target.Int("TargetScore"), target.Child("CurrentScore").IntContent()};
}

ColorItem ReadColorItem(const Element& color) {
    return {color.Int("ColorId"), color.Int("Probability")};
}

/// A level of either table, with what the two have in common.
template <class Level>
Level ReadLevelBasics(const Element& level) {
    // Designated initialisers must follow declaration order, so LevelItem and ChLevelItem both
    // have to declare these five fields in this sequence. Fields left out here keep their defaults
    // until the caller fills them.
    return {.BrickList = level.Child("BrickList").All("Brick", ReadBrick),
            .LevelNo = level.Int("LevelNo"),
            .TargetMoveCount = level.Int("TargetMoveCount"),
            .ColorList = level.Child("ColorList").All("ColorItem", ReadColorItem),
            .BrickSetup = level.Child("BrickSetup").All("BrickLine", ReadBrickLine)};
}

LevelItem ReadLevelItem(const Element& level) {
    auto item = ReadLevelBasics<LevelItem>(level);
    item.TutorialLevel = level.Int("TutorialLevel");
    item.TargetLevelUpScore = level.Int("TargetLevelUpScore");
    item.TargetList = level.Child("TargetList").All("TargetItem", ReadTargetItem);
    item.PreviousLevelUpScore = level.Child("PreviousLevelUpScore").IntContent();
    return item;
}

TargetBundle ReadTargetBundle(const Element& bundle) {
    return {bundle.Text("targetType"), bundle.Int("targetCount")};
}

ChCharacteristic ReadChCharacteristic(const Element& trait) {
    return {trait.Text("targetType"), trait.Int("Probability")};
}

ChLevelItem ReadChLevelItem(const Element& level) {
    auto item = ReadLevelBasics<ChLevelItem>(level);
    item.ChTargetItem = {level.Child("ChTargetItem").All("TargetBundle", ReadTargetBundle)};
    item.ChCharacteristicList =
        level.Child("ChCharacteristicList").All("ChCharacteristic", ReadChCharacteristic);
    return item;
}

BoosterStaticItem ReadBoosterStaticItem(const Element& booster) {
    return {booster.Text("Name"), booster.Int("RefreshSeconds"), booster.Int("RefreshCost")};
}

template <class Table, class Item>
std::optional<Table> ReadTable(std::string_view resource, std::string_view rootName, const char* itemName,
                               Item (*read)(const Element&)) {
    const XmlFile file(fmt::format("{}.xml", resource));
    // The comparison is exact, including case: the level table's root is "levels", the challenge
    // table's "ChLevels".
    if (file.Root().name() != rootName) return std::nullopt;
    // Relies on each table type being an aggregate whose single field is the item list.
    return Table{Element(file, file.Root()).All(itemName, read)};
}

}  // namespace

std::optional<Levels> ReadLevels(std::string_view resource) {
    return ReadTable<Levels>(resource, "levels", "LevelListItem", ReadLevelItem);
}

std::optional<ChLevels> ReadChLevels(std::string_view resource) {
    return ReadTable<ChLevels>(resource, "ChLevels", "LevelListItem", ReadChLevelItem);
}

std::optional<BoosterStatic> ReadBoosterStatic(std::string_view resource) {
    return ReadTable<BoosterStatic>(resource, "BoosterStatic", "BoosterStaticItem", ReadBoosterStaticItem);
}

}  // namespace tumbra
