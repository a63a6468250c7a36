// The commands that know nothing of the game.

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Commands.h"

namespace tumbra {
namespace {

using Json = nlohmann::ordered_json;

// A day in seconds: 86,400.
constexpr double kLongestWait = 24 * 60 * 60;

// A list of left, bottom or top as min.y has it, width and height. Each number is rounded by
// itself, with halves going away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Json RectJson(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
            std::lround(rect.Size().y)};
}

// Begins as an array, so that no elements give an empty list and not null. An element without text
// gets no text entry.
Json ElementsJson(const std::vector<ScreenElement>& elements) {
    Json list = Json::array();
    for (const ScreenElement& element : elements) {
        Json& entry = list.emplace_back(Json{{"name", element.name}});
        if (!element.text.empty()) entry["text"] = element.text;
        entry["rect"] = RectJson(element.rect);
        entry["path"] = element.path;
    }
    return list;
}

// Goes down through all children, inactive ones included. To keep the answer short, active is
// written only when it is false, and an object without components or children lacks that entry
// altogether.
Json TreeJson(const Object& object) {
    Json node{{"name", object.Name()}, {"rect", RectJson(WorldToPixels(object.WorldRect()))}};
    if (!object.IsActive()) node["active"] = false;
    for (const auto& component : object.Components()) {
        // The entry is null until the first push_back turns it into an array.
        node["components"].push_back(component->Type().Name());
    }
    for (const auto& child : object.Children()) {
        node["children"].push_back(TreeJson(*child));
    }
    return node;
}

Json TreesJson(const auto& objects) {
    Json list = Json::array();
    for (const auto& object : objects) {
        list.push_back(TreeJson(*object));
    }
    return list;
}

// Reads the first two arguments, X and then Y, for press and move.
Vec2 PixelOf(const DriveCall& call) {
    return {call.Number(0), call.Number(1)};
}

// The text gives the command's name and its arguments in the order in which the code reads them,
// so call.Number(0) is SECONDS. The two must be changed together.
const DriveCommand kWait("wait SECONDS", [](DriveCall& call) {
    const double seconds = call.Number(0);
    // Both ends are allowed, 0 as well as 86,400.
    if (seconds < 0 || seconds > kLongestWait)
        throw DriveError("a wait lasts from no time to a day; see skip");
    call.driver.Wait(seconds);
});
const DriveCommand kSkip("skip SECONDS", [](DriveCall& call) { call.driver.Skip(call.Number(0)); });
const DriveCommand kRelaunch("relaunch", [](DriveCall& call) { call.driver.Relaunch(); });

const DriveCommand kTap("tap NAME", [](DriveCall& call) { call.driver.Tap(call.arguments[0]); });
const DriveCommand kPress("press X Y", [](DriveCall& call) { call.driver.Press(PixelOf(call)); });
const DriveCommand kMove("move X Y", [](DriveCall& call) { call.driver.Move(PixelOf(call)); });
const DriveCommand kRelease("release", [](DriveCall& call) { call.driver.Release(); });
const DriveCommand kBack("back", [](DriveCall& call) { call.driver.Back(); });

const DriveCommand kScene("scene NAME", [](DriveCall& call) { call.driver.LoadScene(call.arguments[0]); });
const DriveCommand kSpawn("spawn TEMPLATE", [](DriveCall& call) {
    // The path is read before the step, so it is the one the object had when it was spawned.
    call.answer["path"] = call.driver.Spawn(call.arguments[0]).Path();
    call.driver.Step();
});

const DriveCommand kShot("shot FILE", [](DriveCall& call) { call.driver.SaveShot(call.arguments[0]); });
const DriveCommand kUi("ui", [](DriveCall& call) {
    call.answer["texts"] = ElementsJson(VisibleTexts());
    call.answer["buttons"] = ElementsJson(ReachableButtons());
});
const DriveCommand kTree("tree [NAME]", [](DriveCall& call) {
    // The brackets mark NAME as optional. The argument is read without a check, so one left out
    // has to arrive here as an empty string, which selects the root objects.
    const std::string& name = call.arguments[0];
    call.answer["objects"] = name.empty() ? TreesJson(RootObjects()) : TreesJson(ObjectsCalled(name));
});

// A state is a function and not a stored value, so each question is answered from the scene as it
// is then.
const DriveState kSceneName("scene", [](Driver&) { return Scene::ActiveName(); });
const DriveState kErrors("errors", [](Driver& driver) { return driver.Errors(); });

}  // namespace
}  // namespace tumbra
