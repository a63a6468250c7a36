/*
 * Runs the game on a `HeadlessHost` and feeds it input. Pointer and key actions all end in `Send`,
 * which queues one event and runs a frame. `Step` also watches for the game quitting and launches
 * it again. `Relaunch` must have been called before anything that needs `Game()`, since the
 * constructor starts no run.
 */
#include "tools/drive/Driver.h"

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

namespace tumbra {
namespace {

using platform::InputEvent;

constexpr int kSpawnSortOrder = 10;

/// A stretched or sized root, or pictures and texts in canvas units, outside any canvas.
bool NeedsCanvas(const Object& root) {
    if (root.FindInChildren<Canvas>(true)) return false;
    // Differing anchors mean a root that stretches with its parent.
    const Layout& layout = root.GetLayout();
    if (layout.anchorMin != layout.anchorMax || layout.size != Vec2(0)) return true;

    constexpr float kSmallestCanvasScale = 0.2f;
    const auto isInCanvasUnits = [](const auto& graphic) {
        return graphic && graphic->Owner().WorldTransform().Scale().y > kSmallestCanvasScale;
    };
    return isInCanvasUnits(root.FindInChildren<Image>(true)) ||
           isInCanvasUnits(root.FindInChildren<Text>(true));
}

}  // namespace

Driver::Driver(HeadlessHost& host) : host_(host), failuresBefore_(Log::FailureCount()) {}

void Driver::Relaunch(std::string_view scene) {
    // The old run must be gone before `ForNewRun` resets the audio that it used. `emplace` alone
    // would destroy it after that call.
    game_.reset();
    host_.faults.Clear();
    host_.Step(game_.emplace(host_.ForNewRun(), scene));
}

int Driver::Errors() const {
    // The log's count may include failures from before this driver, so they are subtracted.
    return Log::FailureCount() - failuresBefore_;
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        host_.Step(Game());
        if (!App::WantsToQuit()) continue;
        ++quits_;
        // The frames still to go are spent on the new run: if the second of five quits, three more
        // follow the relaunch, which runs a frame of its own.
        Game().Shutdown();
        Relaunch();
    }
}

void Driver::Skip(double seconds) {
    host_.clock.Advance(FromSeconds(seconds));
}

void Driver::Tap(std::string_view name) {
    Press(TapPointOf(name));
    Release();
}

void Driver::Press(Vec2 pixel) {
    SendPointer(InputEvent::Kind::PointerDown, pixel);
}

void Driver::Move(Vec2 pixel) {
    SendPointer(InputEvent::Kind::PointerMove, pixel);
}

void Driver::Release() {
    // Lets go where the pointer was last sent.
    SendPointer(InputEvent::Kind::PointerUp, pointer_);
}

void Driver::Back() {
    Send({.kind = InputEvent::Kind::KeyDown, .key = InputEvent::kBackKey});
    Send({.kind = InputEvent::Kind::KeyUp, .key = InputEvent::kBackKey});
}

void Driver::LoadScene(std::string_view name) {
    Scene::Load(name);
    Step();
    // The load is requested above and judged after one frame, by the name of the active scene.
    if (Scene::ActiveName() != name) throw DriveError(fmt::format("the scene {} did not load", name));
}

Object& Driver::Spawn(std::string_view templatePath) {
    // Stays inactive until it has its parent, so it is first active in its final place.
    const Handle<Object> root = Instantiate(Template::Load(templatePath), {.active = false});
    if (NeedsCanvas(*root)) {
        Object& canvas = Object::Create("CanvasSpawned");
        canvas.Add<Canvas>().sortOrder = kSpawnSortOrder;
        root->SetParent(canvas, Object::Keep::LocalPlace);
    }
    root->SetActive(true);
    return *root;
}

void Driver::SendPointer(InputEvent::Kind kind, Vec2 pixel) {
    pointer_ = pixel;
    Send({.kind = kind, .x = pixel.x, .y = pixel.y});
}

void Driver::Send(const InputEvent& event) {
    // A frame for each event keeps a press and its release from falling into the same one.
    Single<Input>().Push(event);
    Step();
}

}  // namespace tumbra
