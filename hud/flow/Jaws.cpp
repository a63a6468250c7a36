/*
 * Animates the monster's jaws and the glows on bricks in the danger zone. The jaws are driven by a
 * single gape value whose tweens run on the top jaw, in two kinds: a repeating alarm and a set
 * number of timed bites. BoardAlarmActive keeps the two apart: bites don't start during an alarm,
 * and the end of a bite leaves the jaws alone once an alarm is on. The glows are brought into line
 * with the danger list separately, by object name.
 */
#include "hud/flow/Jaws.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/GUIManager.h"
#include "progression/upsell/UpSellDecisionMaker.h"

namespace tumbra {
namespace {

constexpr const char* kAlarmTween = "spikeDanger";
// A name of its own, so stopping the alarm by name doesn't reach the bites.
constexpr const char* kBiteTween = "spikeDangerTimed";
constexpr float kJawDepth = -0.1f;
constexpr float kSnapSeconds = 0.1f;
// One bite fills this exactly: 0.4 seconds to open, 0.1 of waiting and 0.1 to snap shut. Change
// one of these times and the bites overlap or drift apart.
constexpr float kSecondsBetweenBites = 0.6f;
constexpr Vec3 kDangerGlowPlace{0, 0, -3};

Handle<Object> TopJaw() {
    return SingletonManager::Instance().Main()->imgGameOverDangerTeethTop;
}

Handle<Object> BottomJaw() {
    return SingletonManager::Instance().Main()->imgGameOverDangerTeethBottom;
}

// A gape of 0.45 puts the top jaw at 0.45 and the bottom one at -0.45.
void SetGape(float gape) {
    TopJaw()->SetLocalPosition({0, gape, kJawDepth});
    BottomJaw()->SetLocalPosition({0, -gape, kJawDepth});
}

/// It bears the alarm's name, or the last snap would shut the jaws again after the alarm has ended.
void SnapInAlarm() {
    jaws::Move(
        jaws::kWideOpen, jaws::kClosed,
        {.time = kSnapSeconds, .delay = 0.2f, .ease = Ease::InCubic, .name = kAlarmTween, .onComplete = [] {
             SoundTrigger::Instance().PlayBoardMonsterTeethClose();
         }});
}

void SnapAfterBite() {
    SoundTrigger::Instance().PlayBoardMonsterTeethClose();
    jaws::Move(jaws::kWideOpen, jaws::kClosed,
               {.time = kSnapSeconds, .delay = 0.1f, .ease = Ease::OutCubic, .onComplete = [] {
                    GUIManager::SingleInstance().DisableBoardAlarmTimed();
                }});
}

}  // namespace

void jaws::Move(float fromGape, float toGape, TweenOptions options) {
    tween::Value(*TopJaw(), fromGape, toGape, SetGape, std::move(options));
}

// Acts only when the danger state and the alarm disagree, so repeated calls don't restart a
// running alarm.
void GUIManager::ManageBoardAlarm() {
    const GameData& data = GameData::SingleInstance();
    const bool inDanger = !data.DangerZoneList.empty();
    if (inDanger == data.BoardAlarmActive) return;
    inDanger ? EnableBoardAlarm(true) : DisableBoardAlarm(false);
}

void GUIManager::EnableBoardAlarm(bool canProposeBooster) {
    if (canProposeBooster) UpSellDecisionMaker::SingleInstance().DecideToProposeBoosterOnDanger();
    if (!TopJaw()) return;
    // Without this, enabling the alarm twice would leave two loops pulling at the same jaws.
    tween::StopNamed(*TopJaw(), kAlarmTween);
    jaws::Move(jaws::kClosed, jaws::kWideOpen,
               {.time = 0.5f,
                .delay = 0.4f,
                .ease = Ease::InCubic,
                .loop = Loop::Repeat,
                .name = kAlarmTween,
                .onComplete = SnapInAlarm});
    GameData::SingleInstance().BoardAlarmActive = true;
}

// Each jaw gets its own tween here because jaws::Move needs a known starting gape, and a stopped
// alarm may leave the jaws anywhere between shut and wide open.
void GUIManager::DisableBoardAlarm(bool openMouthWideOpen) {
    Guarded("GUIManager::DisableBoardAlarm", [&] {
        tween::StopNamed(*TopJaw(), kAlarmTween);
        const float gape = openMouthWideOpen ? jaws::kWideOpen : jaws::kAtRest;
        const TweenOptions settle{.time = 0.1f, .delay = 0.1f, .space = Space::Local};
        tween::MoveYTo(*TopJaw(), gape, settle);
        tween::MoveYTo(*BottomJaw(), -gape, settle);
    });
    GameData::SingleInstance().BoardAlarmActive = false;
}

// Queues the bites up front: three of them start at 0, 0.6 and 1.2 seconds and end at 1.8. A call
// is ignored while the top jaw is still moving, and a count of zero does nothing.
void GUIManager::EnableBoardAlarmTimed(int howMany) {
    if (GameData::SingleInstance().BoardAlarmActive || tween::IsTweening(*TopJaw())) return;
    for (int bite = 0; bite < howMany; ++bite) {
        jaws::Move(jaws::kClosed, jaws::kWideOpen,
                   {.time = 0.4f,
                    .delay = static_cast<float>(bite) * kSecondsBetweenBites,
                    .ease = Ease::InCubic,
                    .name = kBiteTween,
                    .onComplete = SnapAfterBite});
    }
}

void GUIManager::DisableBoardAlarmTimed() {
    if (!GameData::SingleInstance().BoardAlarmActive) SetGape(jaws::kAtRest);
}

void GUIManager::SetDangerZoneAnimation() {
    GameData& data = GameData::SingleInstance();
    // Drops the glows of bricks that have left the danger zone. The glow is looked up by name and
    // may be gone already, but its entry is erased all the same.
    std::erase_if(data.DangerZoneAnimationList, [&](const auto& entry) {
        if (std::ranges::count(data.DangerZoneList, entry.first) > 0) return false;
        if (const Handle<Object> glow = FindObject(entry.second)) glow->Destroy();
        return true;
    });

    const std::vector<Template>& glows = SingletonManager::Instance().Main()->DangerZoneBrickEffect;
    for (const int id : data.DangerZoneList) {
        const Handle<Object> brick = FindBrickObject(id);
        // A brick that already glows is passed over, so repeated calls don't stack glows. One
        // without an object gets no entry and is tried again on the next call.
        if (!brick || data.DangerZoneAnimationList.contains(id)) continue;
        // The templates are ordered by brick width, so width 1 takes index 0. A width without a
        // template makes at() throw.
        Object& glow = Instantiate(glows.at(static_cast<std::size_t>(BrickWidth(id) - 1)));
        glow.SetName(fmt::format("{}_dangerAnim", id));
        glow.SetParent(brick);
        glow.SetLocalPosition(kDangerGlowPlace);
        data.DangerZoneAnimationList[id] = glow.Name();
    }
}

}  // namespace tumbra
