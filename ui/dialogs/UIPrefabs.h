/*
 * Holds the template paths that callers hand to `UILoader`, as compile-time views of literals that
 * stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The paths of the pop-up templates.
namespace tumbra::UIPrefabs {

// Each path below spells this folder out in full, so a change here does not move them.
// `UILoader::DialogNames` reports what follows the last slash.
inline constexpr std::string_view prefix = "UIPrefabs/";

// The canvas that `UILoader::Instance` makes when the scene has none; stacked dialogs become its
// children.
inline constexpr std::string_view canvasDialogs = "UIPrefabs/CanvasDialogs";
inline constexpr std::string_view canvasGameOver = "UIPrefabs/CanvasGameOverFull";
// The template's name differs from the constant's: on the stack this one is listed as
// "CanvasPauseMenu". Code that compares against `DialogNames` needs the name from the path.
inline constexpr std::string_view panelPauseGame = "UIPrefabs/CanvasPauseMenu";
// `DialogInfo::Push` takes a `DialogInfo` from the root of this template, so the component has to
// stay there.
inline constexpr std::string_view panelInfo = "UIPrefabs/panelInfo";
inline constexpr std::string_view panelGameMessage = "UIPrefabs/pnlGameMessageOverlay";
inline constexpr std::string_view panelGameMessageWithImage = "UIPrefabs/pnlGameMessageImageOverlay";
inline constexpr std::string_view panelChestBox = "UIPrefabs/pnlChestBox";
inline constexpr std::string_view panelCongratulationsBg = "UIPrefabs/pnlCongratulationsBg";
inline constexpr std::string_view panelBuyBoosters = "UIPrefabs/pnlBuyBoosterOverlay";
inline constexpr std::string_view panelBuyGems = "UIPrefabs/pnlBuyGemsOverlay";
inline constexpr std::string_view panelRate = "UIPrefabs/pnlRateAppOverlay";
inline constexpr std::string_view panelPiggyBank = "UIPrefabs/pnlPiggyPanelOverlay";
inline constexpr std::string_view panelSpeicalOffer = "UIPrefabs/pnlSpecialOfferOverlay";
inline constexpr std::string_view panelSkinSelection = "UIPrefabs/pnlSkinSelectionOverlay";
inline constexpr std::string_view panelMaskSelection = "UIPrefabs/pnlMaskSelectionOverlay";
inline constexpr std::string_view panelBundleShop = "UIPrefabs/newShopOverlay";
inline constexpr std::string_view panelFullScreenShop = "UIPrefabs/FullScreenshop";
inline constexpr std::string_view panelRevivalOffer = "UIPrefabs/pnlRevivalOverlay";
inline constexpr std::string_view panelRankInfo = "UIPrefabs/pnlRankInfo";
inline constexpr std::string_view panelPolicyUpdate = "UIPrefabs/pnlGDPRConsent";
inline constexpr std::string_view panelInterstitialFail = "UIPrefabs/pnlInterstitialFail";
inline constexpr std::string_view panelPresentPopup = "UIPrefabs/pnlPresentPopupOverlay";
inline constexpr std::string_view panelTutorialSkinSelect = "UIPrefabs/pnlTutorialSkinSelect";
inline constexpr std::string_view panelTutorialForSkinSelectionInGame =
    "UIPrefabs/pnlTutorialForSkinSelectionInGame";
inline constexpr std::string_view panelRankCircleStandalone = "UIPrefabs/pnlRankCircleStandalone";
inline constexpr std::string_view canvasCloudSave = "UIPrefabs/CanvasCloudSaveSelectionFull";

}  // namespace tumbra::UIPrefabs
