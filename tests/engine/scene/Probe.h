/*
 * Gives the scene tests a component whose life can be read back and interrupted. Each hook goes
 * through Note, which adds a line to a diary shared by all probes of the run and then calls
 * onHook, where a test may throw or destroy the object. Describe makes the fields and Count
 * reachable from XML and by message.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"

namespace tumbra {

/// A component that writes its hooks into the run's diary as "object.hook", and then runs `onHook`.
class Probe : public Component {
public:
    struct Diary {
        std::vector<std::string> lines;
    };

    static void Describe(Describer& type) {
        Component::Describe(type);
        type.Field("number", &Probe::number).Field("other", &Probe::other).Field("bound", &Probe::bound);
        type.Message("Count", &Probe::Count);
    }

    // Hands over the lines and leaves the diary empty, so each call returns only what is new.
    static std::vector<std::string> TakeDiary() { return std::exchange(Single<Diary>().lines, {}); }

    void Note(const std::string& hook) {
        Single<Diary>().lines.push_back(Owner().Name() + "." + hook);
        if (onHook) onHook(hook);
    }
    void Count(int amount) {
        // Added before the note, so the amount counts even when onHook throws.
        number += amount;
        Note("count");
    }

    int number = 0;
    int numberAtCreation = 0;
    Handle<Object> other;
    BoundMessage bound;
    std::function<void(const std::string&)> onHook;

private:
    void OnCreate() override {
        // Kept apart from number to show which value was already there when OnCreate ran.
        numberAtCreation = number;
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

TUMBRA_COMPONENT(Probe);

}  // namespace tumbra
