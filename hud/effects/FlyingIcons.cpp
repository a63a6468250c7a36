/*
 * Sends reward icons to their HUD targets as soon as they are created. The two combo icons share
 * FlyAndFade, which runs the flight, the fade and a lifetime timer side by side; the end of the
 * fade flashes a corner and, for a time icon, first adds a second to the game. The gem icon needs
 * only a move that destroys it on arrival.
 */
#include "hud/effects/FlyingIcons.h"

#include <array>

#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/sound/SoundTrigger.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "hud/CanvasManager.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

constexpr Vec2 kClockCorner{6.87f, 12.5f};
/// Longer than the latest fade and the latest haptic pulse.
constexpr float kComboIconLifetime = 1.5f;

CanvasManager& Panels() {
    return *SingletonManager::Instance().CanvasManager();
}

void Flash(Image& corner) {
    // Icons often land close together; stopping the running flash keeps two tweens from writing
    // the corner's colour at once.
    tween::StopAll(corner.Owner());
    tween::Value(corner.Owner(), 0.85f, 1,
                 [&corner](float grey) {
                     corner.color = {grey, grey, grey, 1};
                 },
                 {.time = 0.4f});
}

/// The fade has a timing of its own, so it may end before or after the flight.
void FlyAndFade(Object& icon, Vec2 target, platform::Random& random, std::function<void()> onFaded) {
    tween::MoveTo(icon, target, {.time = 0.5f, .ease = Ease::InBack});
    Sprite& sprite = icon.Get<Sprite>();
    tween::Value(icon, 1, 0, [&sprite](float alpha) { sprite.color = Color::White().WithAlpha(alpha); },
                 {.time = random.Float(0.2f, 0.5f),
                  .delay = random.Float(0.2f, 0.7f),
                  .onStart = [] { SoundTrigger::Instance().PlayComboEffect1(); },
                  .onComplete = std::move(onFaded)});
    // The fade ends 0.4 to 1.2 seconds after creation, so its callback has run before the timer
    // destroys the icon at 1.5. Longer fades or delays need a longer lifetime.
    tween::Timer(icon, {.time = kComboIconLifetime, .destroyOnComplete = true});
}

}  // namespace

TUMBRA_COMPONENT(ComboScoreIcon);
TUMBRA_COMPONENT(ComboTimeIcon);
TUMBRA_COMPONENT(BonusGemIcon);

void ComboScoreIcon::OnCreate() {
    CallAfter(DecorRandom().Float(0, 1), [] {
        using enum platform::Haptic;
        constexpr std::array kImpacts{Light, Medium, Heavy};
        Service<platform::Haptics>().Trigger(DecorRandom().Pick(kImpacts));
    });
    FlyAndFade(Owner(), Panels().imgTopLeftUI->Owner().Position(), DecorRandom(),
               [] { Flash(*Panels().imgTopLeftUI); });
}

void ComboTimeIcon::OnCreate() {
    // When the second arrives can decide a game, so this is no mere decoration.
    FlyAndFade(Owner(), kClockCorner, BoardRandom(), [] {
        SingletonManager::Instance().GameEngineTimeBased()->AddTime(1);
        Flash(*Panels().imgTopRightUI);
    });
}

void BonusGemIcon::OnCreate() {
    Owner().SetLocalScale({0.4f, 0.4f, 1});
    // The target is read once, so the flight does not follow a gem counter that moves later.
    tween::MoveTo(Owner(), Vec2(Panels().GemsIconInGame->Position()),
                  {.time = 1.5f, .ease = Ease::InSine, .destroyOnComplete = true});
}

}  // namespace tumbra
