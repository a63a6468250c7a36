/*
 * Runs the shaman in the menus and in a game: his pose, his mask, his idle movements and his
 * power. `SetForUI` or `SetForGame` picks the role and names the object, and `OnGame` and `OnTap`
 * go by that name later. In a game, a ready power is spent by a tap, which picks a block and
 * queues the animation against it. The worn mask is an index in the profile, which
 * `UnlockNextShamanMask` changes and `WearMask` reads.
 */
#include "progression/shaman/ShamanRanking.h"

#include <algorithm>
#include <array>

#include "boosters/animation/AnimShamanMagic.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Gestures.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "progression/shaman/ShamanRules.h"
#include "progression/shaman/ShamanSkillManager.h"
#include "services/events/GameLog.h"
#include "ui/home/Intro.h"

namespace tumbra {
namespace {

constexpr std::string_view kNameOnGame = "shamanOnGame";
constexpr std::string_view kNameOnUI = "shamanOnUI";
constexpr std::string_view kBeckonClip = "shamanOnBoardSayingComeOn";
constexpr std::string_view kHeadMoveClip = "shamanOnBoardHeadMove";

constexpr float kFirstWinkDelay = 1;
constexpr float kFidgetInterval = 8.2f;

struct Stance {
    Vec3 scale;
    Vec3 position;
};

constexpr Stance kOnHome{{45, 45, 1}, {39, 13, 10}};
constexpr Stance kOnOtherMenus{{35, 35, 1}, {0, -20.05f, -40}};
constexpr Vec3 kGameScale{0.5f, 0.5f, 1};
// In front of the monster's head, which hides the rest of him.
constexpr float kArmDepth = -2.5f;
constexpr float kMaskDepth = -3;

// Indexed like `shamanMaskList`, so the two must keep the same order. There are ten entries.
constexpr std::array kMaskPositions{Vec2(0.02f, 1.332f),  Vec2(0.02f, 1.45f),   Vec2(0.04f, 1.4f),
                                    Vec2(0.04f, 1.4f),    Vec2(0.02f, 1.4f),    Vec2(0.02f, 1.4f),
                                    Vec2(-0.003f, 1.21f), Vec2(0.078f, 1.198f), Vec2(0.037f, 1.227f),
                                    Vec2(0.062f, 1.35f)};

void SetDepth(Object& object, float z) {
    object.SetLocalPosition({Vec2(object.LocalPosition()), z});
}

bool OneIn(int chances) {
    // The upper bound is not drawn: `OneIn(3)` draws 0, 1 or 2 and is true for 0.
    return DecorRandom().Int(0, chances) == 0;
}

std::optional<int> PickTarget() {
    const GameData& data = GameData::SingleInstance();
    const ShamanTargets targets = FindShamanTargets(data.boardMatrix, data.CurrentLevelBrickFeatureList);
    if (targets.large.empty()) Log::Info("No Large Block, trying smaller blocks");
    // Small blocks count only when there is no large one. With neither, the result is empty and
    // the power hits nothing.
    const std::vector<int>& ids = targets.large.empty() ? targets.small : targets.large;
    if (ids.empty()) return std::nullopt;
    // This draw affects play and comes from `BoardRandom`, while `OneIn` serves looks and uses
    // `DecorRandom`. The upper bound is excluded, so the index stays within the list.
    return ids[static_cast<std::size_t>(BoardRandom().Int(0, static_cast<int>(ids.size())))];
}

}  // namespace

TUMBRA_COMPONENT(ShamanRanking);

void ShamanRanking::Describe(Describer& type) {
    using Self = ShamanRanking;
    ShamanFigure::Describe(type);
    type.Field("imgShamanMask", &Self::imgShamanMask).Field("shamanMaskList", &Self::shamanMaskList);
    type.Field("phShamanEffect", &Self::phShamanEffect);
    type.Field("phShamanPowerIdleEffect", &Self::phShamanPowerIdleEffect);
    type.Field("leftArm", &Self::leftArm).Field("rightArm", &Self::rightArm);
    type.Field("leftArmUI", &Self::leftArmUI).Field("rightArmUI", &Self::rightArmUI);
    type.Message("OnTap", &Self::OnTap).Message("OpenMaskSelectionModal", &Self::OpenMaskSelectionModal);
}

Handle<ShamanRanking> ShamanRanking::OnGame() {
    // Only `SetForGame` gives this name, so a shaman in a menu is not found and the result is
    // null.
    const Handle<Object> shaman = FindObject(kNameOnGame);
    return shaman ? shaman->Find<ShamanRanking>() : nullptr;
}

void ShamanRanking::OnStart() {
    StartWinking(kFirstWinkDelay);
}

void ShamanRanking::OnUpdate() {
    // The timer is empty until `SetForGame` fills it, which keeps a shaman in the menus from
    // fidgeting.
    if (every8_2SecondsForInGame && every8_2SecondsForInGame->IsTriggered()) Fidget();
}

void ShamanRanking::OnDestroy() {
    // If he is destroyed while `holdsMusic` is set, the music is switched on again here.
    if (holdsMusic) SoundTrigger::Instance().SetMusicOn();
}

void ShamanRanking::Fidget() {
    ClipPlayer& inGameAnim = Owner().Get<ClipPlayer>();
    // A clip that is still playing is left to finish, and this turn is dropped.
    if (inGameAnim.IsPlaying()) return;
    // One turn in three beckons, and half of those do it twice, so 1 in 6 overall. The others move
    // the head, a third of them twice, so 2 in 9 overall.
    if (OneIn(3)) {
        inGameAnim.Play(kBeckonClip);
        if (OneIn(2)) inGameAnim.QueueLast(kBeckonClip);
    } else {
        inGameAnim.Play(kHeadMoveClip);
        if (OneIn(3)) inGameAnim.QueueNext(kHeadMoveClip);
    }
}

void ShamanRanking::SetForUI(std::string_view scene) {
    ShowArms(false);
    // Any scene name other than "intro" gets the stance for the other menus.
    const Stance& stance = scene == "intro" ? kOnHome : kOnOtherMenus;
    Owner().SetLocalScale(stance.scale);
    Owner().SetLocalPosition(stance.position);
    Owner().SetName(std::string(kNameOnUI));
    WearMask();
}

void ShamanRanking::SetForGame() {
    ShowArms(true);
    Owner().SetName(std::string(kNameOnGame));
    SetDepth(*leftArm, kArmDepth);
    SetDepth(*rightArm, kArmDepth);
    // Sets only z. `WearMask` below changes only x and y, so the two do not undo each other.
    SetDepth(imgShamanMask->Owner(), kMaskDepth);
    WearMask();
    Owner().SetLocalScale(kGameScale);
    every8_2SecondsForInGame.emplace(kFidgetInterval).Trigger();
}

void ShamanRanking::ShowArms(bool inGame) {
    leftArm->SetActive(inGame);
    rightArm->SetActive(inGame);
    leftArmUI->SetActive(!inGame);
    rightArmUI->SetActive(!inGame);
}

void ShamanRanking::WearMask() {
    const auto index = static_cast<std::size_t>(CurrentProfile().ShamanMaskIndex);
    // Throws if the index lies outside the list, which also covers a negative one, as the cast
    // makes it huge.
    imgShamanMask->picture = shamanMaskList.at(index);
    // A mask beyond the position table still shows, at the place the object already has.
    if (index >= kMaskPositions.size()) return;
    Object& mask = imgShamanMask->Owner();
    mask.SetLocalPosition({kMaskPositions[index], mask.LocalPosition().z});
}

// Works on the profile alone and needs no shaman in the scene. False means that no mask was left
// to give, and nothing is saved then.
bool ShamanRanking::UnlockNextShamanMask() {
    UserPref& profile = CurrentProfile();
    std::vector<int>& owned = profile.ShamanMaskIndexesUnlocked;
    // Sorts the profile's own list in place, so the stored order changes as well.
    std::ranges::sort(owned);
    const std::optional<int> next = NextRewardMask(owned, Constants::kMaskCount);
    if (!next) return false;
    owned.push_back(*next);
    // The new mask is worn at once in the profile; a figure on the screen changes when `WearMask`
    // next runs.
    profile.ShamanMaskIndex = *next;
    SaveProfile(true);
    return true;
}

void ShamanRanking::OpenMaskSelectionModal() {
    Log::Info("Show mask clicked");
    SingletonManager& scene = SingletonManager::Instance();
    // Null outside the home screen, where there is no balloon to hide.
    if (const Handle<Intro> home = scene.IntroScene()) home->HideChangeMaskBaloon();
    GameLog::SingleInstance().LogMaskSelectionOpened(Scene::ActiveName());
    scene.CanvasManager()->btnShowMaskSelection_Clicked(Owner());
}

void ShamanRanking::OnTap(const FingerEvent& /*tap*/) {
    Log::Info("OnTap");
    // The same component serves both roles, and the name tells them apart: in a game a tap uses
    // the power, elsewhere it opens the mask selection, unless that is open already.
    if (Owner().Name() == kNameOnGame) return TappedForPowerUsage();
    const Handle<Object> modal = SingletonManager::Instance().CanvasManager()->pnlMaskSelectionModal;
    if (!modal || !modal->IsActive()) OpenMaskSelectionModal();
}

void ShamanRanking::TappedForPowerUsage() {
    // A tap counts only while the game is idle and the power is ready; otherwise the power is
    // kept.
    if (!SingletonManager::Instance().Main()->GameIdle || !GameData::SingleInstance().ShamanPowerActive)
        return;
    // The power is spent before a target is picked, so a second tap finds it passive while the
    // animation is still waiting in the queue.
    SetShamanPowerPassive();
    if (const std::optional<int> target = PickTarget())
        Guarded("shaman power", [&] { DestroyBlock(*target); });
}

void ShamanRanking::SetShamanPowerActive() {
    ShowPower(true);
}

void ShamanRanking::SetShamanPowerPassive() {
    ShowPower(false);
    ShamanSkillManager::instance()->OnUseShamanPower();
    // Saved last, after the flag and the skill manager have been updated.
    IOManager::SingleInstance().SaveGameProgress();
}

void ShamanRanking::ShowPower(bool ready) {
    phShamanPowerIdleEffect->SetActive(ready);
    // Effect, collider and flag change together. With the collider off, taps on him do not
    // register, so he reacts only while the power is ready.
    Owner().Get<BoxCollider>().SetEnabled(ready);
    GameData::SingleInstance().ShamanPowerActive = ready;
}

void ShamanRanking::DestroyBlock(int blockId) {
    Log::Info("DestroyBlock initiated");
    auto magic = std::make_shared<AnimShamanMagic>();
    // The id is resolved to a brick object here. If there is none, the animation is dropped before
    // it reaches the queue, so a queued one had a target when it was added.
    magic->TargetBrickObject = FindBrickObject(blockId);
    if (!magic->TargetBrickObject) return Log::Info("Discarded shaman destroy block");
    AnimManager::SingleInstance().AnimQueue.push(std::move(magic));
}

}  // namespace tumbra
