#pragma once

// Two developer scenes that drive the mediation wrapper by hand: `--dev --scene MainScene`.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tumbra {

class Text;

/// What both scenes have: the buttons that they share, the frame rate and a status line.
class AdsTestScene : public Component {
public:
    static void Describe(Describer& type);
    static void OutputMessage(std::string message);

    Handle<Text> txtFigures;
    Handle<Text> txtOutput;

protected:
    virtual std::string Figures() const;

private:
    void OnUpdate() override;

    float deltaTime_ = 0;
};

/// "MainScene".
class Kov_MainMenu : public AdsTestScene {
public:
    static void Describe(Describer& type);

private:
    std::string Figures() const override;
};

/// "GameScene".
class Kov_GamePlay : public AdsTestScene {
public:
    static void Describe(Describer& type);
};

/// Writes to the system's log, for as long as one exists.
class Kov_Logger : public Component {
public:
    static void debug(std::string_view text);

private:
    void OnCreate() override;
};

}  // namespace tumbra
