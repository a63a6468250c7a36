/*
 * Fills HUD parts that change with the level or the mode: the colour targets of the top menu, the
 * two sky images and the pause menu's restart label. These objects are looked up by scene name and
 * used at once, so a renamed object breaks its method. The loading canvas comes from the caller
 * instead.
 */
#include <fmt/core.h>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/GUIManager.h"
#include "hud/LevelBackdrop.h"

namespace tumbra {
namespace {

constexpr int kColorCounters = 3;

void PlaceSky(std::string_view objectName, int level, float y) {
    Object& sky = *FindObject(objectName);
    sky.Get<Image>().picture =
        SingletonManager::Instance().Main()->InGameBackgroundList.at(BackdropOfLevel(level));
    sky.SetAnchoredPosition({0, y});
}

}  // namespace

void GUIManager::SetupTopMenuColorCounters() {
    int counter = 0;
    for (const auto& [key, target] : GameData::SingleInstance().CurrentLevelTargetItemList) {
        // Counters are numbered from 1, so a fourth target ends the loop before any lookup of
        // "txtCurrentScore4".
        if (++counter > kColorCounters) break;
        FindObject(fmt::format("txtCurrentScore{}", counter))->Get<Text>().text =
            fmt::format("0 / {}", target.TargetScore);
        FindObject(fmt::format("imgTarget{}", counter))->Get<Image>().color =
            Constants::colorList.at(static_cast<std::size_t>(target.ColorId));
    }
}

Routine GUIManager::WaitForLevelUpBgChange(float seconds) {
    co_await Seconds(seconds);
    const int level = GameData::SingleInstance().CurrentLevel;
    PlaceSky("imgInGameBg1", level, 0);
    // The next level's sky goes one reference height away from the current one; at level 5 the
    // pair is backdrops 4 and 0.
    PlaceSky("imgInGameBg2", level + 1, Canvas::kReferenceSize.y);
}

void GUIManager::PreparePauseMenuForChallenge() {
    FindObject("txtPauseMenuRestartGame")->Get<Text>().text = "End Game";
}

void GUIManager::ShowLoading(Handle<Object> canvas) {
    canvas->SetActive(true);
}

void GUIManager::HideLoading(Handle<Object> canvas) {
    // An empty handle is skipped here, whereas ShowLoading needs a live one.
    if (canvas) canvas->SetActive(false);
}

}  // namespace tumbra
