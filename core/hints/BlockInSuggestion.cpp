/*
 * Runs the hint on one brick from `ShowAnimation` to `EndAnimation`. The first call notes where
 * the brick stands, places the shadow, the glow and the arrow, and starts a chain in which
 * `TweenInitializer` is called back by the tween after a wiggle and by the timer after a rest.
 * `EndAnimation` breaks the chain by disabling both and puts the brick back. `on_` keeps a second
 * hint from overwriting the noted position with that of a wiggling brick.
 */
#include "core/hints/BlockInSuggestion.h"

#include "core/motion/TWEEN.h"
#include "core/motion/Timer.h"
#include "engine/base/Log.h"
#include "engine/data/Template.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

constexpr float kWiggleCells = 0.12f;
constexpr float kWiggleLegSeconds = 0.3f;
constexpr int kWigglesPerBurst = 4;
constexpr float kRestSeconds = 3;
constexpr Vec3 kEffectPlace{0, 0, -1.1f};

template <class T>
Handle<T> FindOrAdd(Object& object) {
    const Handle<T> found = object.Find<T>();
    return found ? found : Handle<T>(object.Add<T>());
}

Object& ShowPiece(Handle<Object>& piece, const Template& source, Handle<Object> parent) {
    // The template is used once; later hints switch the same piece on again.
    if (!piece) piece = Instantiate(source, {.parent = parent});
    piece->SetActive(true);
    return *piece;
}

void HidePiece(Handle<Object> piece, std::string_view name) {
    if (!piece) return Log::Error("The {} it does not exist when the animation is on->off", name);
    piece->SetActive(false);
}

void StopMotion(Handle<Component> motion, std::string_view name) {
    if (!motion)
        return Log::Error("The Block is in animation mode but it has not got {} or it is disable ", name);
    motion->SetEnabled(false);
}

}  // namespace

TUMBRA_COMPONENT(BlockInSuggestion);

void BlockInSuggestion::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("EndAnimation", &BlockInSuggestion::EndAnimation);
}

void BlockInSuggestion::ShowAnimation(int direction, const Template& destinationShadow,
                                      const Template& effect, const Template& arrow, int length) {
    Object& brick = Owner();
    if (on_) {
        return Log::Error(
            "This Block {}shows the animation now and recieves another request for showing animation",
            brick.Name());
    }
    on_ = true;
    side_ = direction < 0 ? -1.0f : 1.0f;
    firstPos_ = brick.Position();
    StartWiggling();

    // The shadow goes the full `direction`, say 3 cells, while the wiggle and the arrow use just
    // its sign.
    ShowPiece(destinationShadow_, destinationShadow, brick.Parent())
        .SetPosition(firstPos_ + Vec3(direction, 0, 0));

    ShowPiece(effect_, effect, brick).SetLocalPosition(kEffectPlace);
    // As the brick's child the glow inherits its scale, and the inverse cancels that across the
    // width: at a brick scale of 2 it gets 0.5.
    effect_->SetLocalScale({1 / brick.LocalScale().x, 1, 1});

    // Half the brick plus half a cell: for a length of 3 the arrow stands 2 cells from the brick's
    // position.
    const float nextCell = static_cast<float>(length + 1) / 2;
    ShowPiece(arrow_, arrow, brick.Parent()).SetPosition(firstPos_ + Vec3(side_ * nextCell, 0, 0));
    arrow_->SetLocalScale({side_, 1, 1});
}

void BlockInSuggestion::StartWiggling() {
    tween_ = FindOrAdd<TWEEN>(Owner());
    timer_ = FindOrAdd<Timer>(Owner());
    timer_->SetEnabled(false);
    tween_->SetEnabled(true);
    wiggles_ = 0;
    TweenInitializer();
}

void BlockInSuggestion::TweenInitializer() {
    const auto again = [this] { TweenInitializer(); };
    // Four calls start wiggles and the fifth starts the rest. The count goes back to 0 first, so
    // that the timer's call begins a new burst.
    if (wiggles_ == kWigglesPerBurst) {
        wiggles_ = 0;
        // The timer runs on through the next burst, which is over before it could fire again.
        timer_->Initialize("TweenIntervalActivator", Vec2(kRestSeconds), again);
        timer_->SetEnabled(true);
        return;
    }
    ++wiggles_;
    tween_->Initialize(TweenDefinition{.startValue = firstPos_,
                                       .endValue = firstPos_ + Vec3(side_ * kWiggleCells, 0, 0),
                                       .duration = kWiggleLegSeconds,
                                       .setter = [this](Vec3 position) { Owner().SetPosition(position); },
                                       .mirrored = true,
                                       .onFinish = again});
}

void BlockInSuggestion::EndAnimation() {
    // A drag's message and `OnDisable` may both come for one hint; the second finds `on_` false
    // and does nothing.
    if (!on_ || Scene::IsUnloading()) return;
    on_ = false;
    StopMotion(tween_, "tween");
    StopMotion(timer_, "Timer");
    Owner().SetPosition(firstPos_);
    HidePiece(destinationShadow_, "destinationShadow");
    HidePiece(arrow_, "Arrow");
    HidePiece(effect_, "effect");
}

void BlockInSuggestion::OnDestroy() {
    // These two hang under the brick's parent and would outlive the brick. The effect is its
    // child.
    for (const Handle<Object>& piece : {destinationShadow_, arrow_}) {
        if (piece) piece->Destroy();
    }
}

}  // namespace tumbra
