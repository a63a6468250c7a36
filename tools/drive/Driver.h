#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "platform/InputEvent.h"
#include "tools/drive/HeadlessHost.h"
#include "tools/drive/ScreenQueries.h"

namespace tumbra {

/// Thrown when the driver cannot do what it is asked.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, through the input that a player has. Positions are pixels from the
/// top left. Every action runs the frames that the game needs to take it up.
class Driver {
public:
    explicit Driver(HeadlessHost& host);

    /// Drops the run, if there is one, without warning; ends all file faults; and starts another run on the
    /// same data folder, up to its first scene.
    void Relaunch(std::string_view scene = Application::kFirstScene);
    /// How often the game has quit by itself. Each time it was launched again.
    int Quits() const { return quits_; }
    /// The exceptions that the game has caught and logged, over all runs.
    int Errors() const;

    void Step(int frames = 1);
    void Wait(double seconds) { Step(HeadlessHost::FramesIn(seconds)); }
    /// Moves the calendar alone.
    void Skip(double seconds);

    /// Presses and releases the object that has this name, or whose path ends so. Throws when it is hidden or
    /// covered.
    void Tap(std::string_view name);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Back();

    /// Throws when the scene does not load.
    void LoadScene(std::string_view name);
    /// Instantiates a template; one that is laid out for a canvas and has none is put on a new one.
    Object& Spawn(std::string_view templatePath);
    void SaveShot(const std::string& pngFile) { host_.SaveShot(Game(), pngFile); }

    /// Runs one line of the command language and returns its answer, a line of JSON.
    std::string Execute(std::string_view line);

    HeadlessHost& GetHost() { return host_; }
    Application& Game() { return game_.value(); }

private:
    void SendPointer(platform::InputEvent::Kind kind, Vec2 pixel);
    void Send(const platform::InputEvent& event);

    HeadlessHost& host_;
    std::optional<Application> game_;
    Vec2 pointer_{0};
    int failuresBefore_;
    int quits_ = 0;
};

}  // namespace tumbra
