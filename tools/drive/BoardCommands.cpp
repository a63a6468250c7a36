// The commands and the state of the board.

#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/scene/Object.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/Commands.h"

namespace tumbra {
namespace {

using Json = nlohmann::ordered_json;

// Turns a word from a command into a member of the enum. An unknown word ends the command with an
// error that lists the names the enum has.
template <NamedEnum E>
E Named(const std::string& name) {
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member) throw DriveError(name + " is none of " + std::string(EnumTableOf(E{}).names));
    return *member;
}

// Only row and column must be given; at throws without them. A brick with row 0 and column 2 and
// nothing else is a normal one of color 0, one cell wide and not frozen.
StagedBrick BrickFrom(const Json& brick) {
    const int color = brick.value("color", 0);
    // Of the numbers, only the color is checked here; row, column and width are passed on as they
    // come.
    if (color < 0 || color >= Constants::kColorCount) throw DriveError("a color is a number from 0 to 4");
    const auto theme = brick.value("frozen", false) ? BrickThemeTypeEnum::Frozen : BrickThemeTypeEnum::Normal;
    return {brick.at("row").get<int>(),
            brick.at("column").get<int>(),
            brick.value("width", 1),
            {Named<BrickTypeEnum>(brick.value("type", "Normal")), color, theme}};
}

// The states below ask this before they read the bricks, and answer with an empty list when there
// is no Main.
bool HasBoard() {
    return static_cast<bool>(SingletonManager::Instance().Main());
}

// Joins three sources by the brick's id: its cells from the board, its looks from the features in
// GameData, and its place from the scene object. Where a feature or an object is not found, its
// entries are left out, so a reader must not count on them.
Json BrickJson(const PlacedBrick& brick) {
    Json entry{{"id", brick.id}, {"row", brick.row}, {"column", brick.column}, {"width", brick.Width()}};
    if (const BrickFeature* feature = GameData::SingleInstance().FindFeature(brick.id)) {
        entry["type"] = NameOf(feature->BrickType);
        entry["color"] = feature->BrickColorId;
        entry["frozen"] = feature->IsFrozen();
    }
    if (const Handle<Object> object = FindBrickObject(brick.id)) {
        entry["x"] = object->Position().x;
        entry["y"] = object->Position().y;
    }
    return entry;
}

const DriveCommand kPlay("play MODE", [](DriveCall& call) {
    // The mode is parsed before StartGame is called, so a wrong name starts nothing.
    StartGame(call.driver, Named<GameModeEnum>(call.arguments[0]));
});

const DriveCommand kBoard("board JSON", [](DriveCall& call) {
    const Json list = Json::parse(call.arguments[0]);
    if (!list.is_array()) throw DriveError("a board is a list of bricks");
    // The whole list is converted before the board is touched. A faulty entry throws on the way
    // and leaves the old board in place.
    std::vector<StagedBrick> bricks;
    for (const Json& brick : list) {
        bricks.push_back(BrickFrom(brick));
    }
    ReplaceBoard(bricks);
});

const DriveCommand kDrag("drag ROW COLUMN CELLS", [](DriveCall& call) {
    DragBrick(call.driver, {call.Int(0), call.Int(1), call.Int(2)});
});

/// "Gem 12", a booster's name, or "none". A present brick pays only while its present is pending.
const DriveCommand kPresent("present KIND [GEMS]", [](DriveCall& call) {
    // A reference, so the assignments below change the game's own present.
    std::optional<PresentObject>& pending = GameData::SingleInstance().currentPresentObject;
    // Cleared for every kind, "none" included.
    GameData::SingleInstance().currentPresentLost = false;
    const std::string& kind = call.arguments[0];
    if (kind == "none") {
        pending.reset();
    } else if (kind == "Gem") {
        // Only this kind reads the second argument, which is why GEMS is optional in the usage
        // text.
        pending = PresentObject{.PresentObjectType = PresentObjectType::Gem, .GemAmount = call.Int(1)};
    } else {
        // Any other word has to be a booster. Named throws before the assignment, so after a wrong
        // name the pending present is still the old one.
        pending = PresentObject{.PresentObjectType = PresentObjectType::Booster,
                                .BoosterType = Named<BoosterName>(kind)};
    }
});

const DriveState kCanDrag("canDrag", [](Driver&) { return CanDragBricks(); });
const DriveState kScore("score", [](Driver&) { return GameData::SingleInstance().CurrentScore; });
const DriveState kLevel("level", [](Driver&) { return GameData::SingleInstance().CurrentLevel; });
// The return type is spelled out because the two returns differ, nullptr and Json. No pending
// present is answered with null, and gems is written for boosters too.
const DriveState kPendingPresent("present", [](Driver&) -> Json {
    const std::optional<PresentObject>& pending = GameData::SingleInstance().currentPresentObject;
    if (!pending) return nullptr;
    Json present{{"type", NameOf(pending->PresentObjectType)}, {"gems", pending->GemAmount}};
    if (pending->BoosterType) present["booster"] = NameOf(*pending->BoosterType);
    return present;
});

const DriveState kBricks("bricks", [](Driver&) {
    Json list = Json::array();
    if (!HasBoard()) return list;
    for (const PlacedBrick& brick : GameData::SingleInstance().boardMatrix.Bricks()) {
        list.push_back(BrickJson(brick));
    }
    return list;
});

const DriveState kNextRow("nextRow", [](Driver&) {
    Json list = Json::array();
    if (!HasBoard()) return list;
    int column = 0;
    for (const Brick& brick : GameData::SingleInstance().nextBrickList) {
        if (brick.BrickType != BrickTypeEnum::Empty) {
            list.push_back(
                {{"column", column}, {"width", brick.BrickLength}, {"type", NameOf(brick.BrickType)}});
        }
        // Empty entries are not listed but still take up their cells, so this runs for them too.
        // Lengths of 2 empty, 3 filled, 1 empty and 2 filled put the bricks at columns 2 and 6.
        column += brick.BrickLength;
    }
    return list;
});

}  // namespace
}  // namespace tumbra
