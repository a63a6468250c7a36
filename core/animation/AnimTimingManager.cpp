/*
 * Keeps the list of running animations by which the rest of the game tells whether the board is
 * busy. Tweens add and remove their entries through the proxy's messages, matched by id; boosters
 * add and remove theirs directly, matched by kind. Most removals wait a moment on the game scene's
 * Main, so the board stays busy slightly longer than the motion.
 */
#include "core/animation/AnimTimingManager.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/animation/AnimManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

constexpr float kAfterglowSeconds = 0.1f;
constexpr float kCrackleAfterglowSeconds = 1;
constexpr float kRowHighlightSeconds = 0.5f;

/// The wait ends with the game scene; outside it there is nothing to wait for.
void AfterBoardSeconds(float seconds, std::function<void()> action) {
    if (const Handle<Main> main = SingletonManager::Instance().Main()) {
        main->CallAfter(seconds, std::move(action));
    } else {
        action();
    }
}

}  // namespace

AnimTimingManager& AnimTimingManager::SingleInstance() {
    return Single<AnimTimingManager>();
}

void AnimTimingManager::StartAnim(const AnimType& animType) {
    animTypeList.push_back(animType);
}

void AnimTimingManager::StopAnim(const AnimType& animType) {
    const bool crackles = animType.effectTypeEnum == EffectTypeEnum::ElectricGroundBlowing;
    // The entry is captured by value because the caller's reference may be gone when the wait
    // ends. Electric effects hold the board for a second, others for a tenth.
    AfterBoardSeconds(crackles ? kCrackleAfterglowSeconds : kAfterglowSeconds,
                      [this, animType] { FinishAnim(animType); });
}

void AnimTimingManager::FinishAnim(const AnimType& animType) {
    // The brick is discarded while its entry is still listed, so the board does not count as idle
    // before the brick is gone.
    if (animType.animTypeEnum == AnimTypeEnum::DestroyRow) DiscardBrick(animType.animId);
    // Only the id is compared, so of two entries with the same id the older one leaves, whatever
    // its kind.
    const auto entry = std::ranges::find(animTypeList, animType.animId, &AnimType::animId);
    if (entry != animTypeList.end()) {
        animTypeList.erase(entry);
    } else {
        Log::Info("StopAnim method could not found id: {} of type {}", animType.animId,
                  NameOf(animType.animTypeEnum));
    }
}

void AnimTimingManager::AddBoosterAnimation(AnimTypeEnum animTypeEnum) {
    // The id stays 0, as no single brick is moved; that is why these entries are removed by kind.
    StartAnim({.animTypeEnum = animTypeEnum});
}

void AnimTimingManager::RemoveBoosterAnimation(AnimTypeEnum animType) {
    if (animType == AnimTypeEnum::HighlightRow) {
        // Entries of this kind that are added during the wait are removed with the rest.
        AfterBoardSeconds(kRowHighlightSeconds, [this, animType] { RemoveKind(animType); });
    } else {
        RemoveKind(animType);
    }
}

void AnimTimingManager::RemoveKind(AnimTypeEnum kind) {
    // One call clears repeated entries: a booster added twice needs a single removal.
    std::erase_if(animTypeList, [kind](const AnimType& entry) { return entry.animTypeEnum == kind; });
}

bool AnimTimingManager::IsAnimTypeAllowed(AnimTypeEnum kind) const {
    return std::ranges::find(animTypeList, kind, &AnimType::animTypeEnum) == animTypeList.end();
}

// Removals already waiting are not cancelled. When one runs later it still discards its brick
// after a DestroyRow, and merely logs if no entry has its id.
void AnimTimingManager::resetAnimList() {
    animTypeList.clear();
    AnimManager::SingleInstance().AnimQueue = {};
}

void AnimTimingManager::PrintAnimList() const {
    std::string lines;
    for (const AnimType& entry : animTypeList) {
        lines += fmt::format("{}, {}\n", entry.animId, NameOf(entry.animTypeEnum));
    }
    Log::Info("PrintAnimList:\n{}", lines);
}

TUMBRA_COMPONENT(AnimTimingManagerProxy);

void AnimTimingManagerProxy::Describe(Describer& type) {
    Component::Describe(type);
    // Registers the handlers under the names that tweens send. A renamed message must change in
    // Anim::StartTween as well. The handlers are static, since they keep nothing per object.
    type.Message("StartAnim", &StartAnim).Message("StopAnim", &StopAnim);
    type.Message("DestroyObjectByName", &DestroyObjectByName).Message("DestroyObject", &DestroyObject);
}

void AnimTimingManagerProxy::StartAnim(const AnimType& animType) {
    AnimTimingManager::SingleInstance().StartAnim(animType);
}

void AnimTimingManagerProxy::StopAnim(const AnimType& animType) {
    AnimTimingManager::SingleInstance().StopAnim(animType);
}

void AnimTimingManagerProxy::DestroyObjectByName(const std::string& name) {
    Log::Info("{}", name);
    DestroyObject(FindObject(name));
}

void AnimTimingManagerProxy::DestroyObject(Handle<Object> object) {
    // An empty handle is accepted, which covers a name that was not found.
    if (object) object->Destroy();
}

}  // namespace tumbra
