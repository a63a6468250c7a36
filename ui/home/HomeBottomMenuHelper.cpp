/*
 * Runs a bottom bar that is either shrunk, with its row of buttons, or enlarged, with one panel
 * and a close button. Both changes go through HideAll, so two panels don't show at once: Open then
 * grows the bar and shows its panel, while ShowBottomMenu shrinks it and brings the buttons back.
 * Growing borrows the back key, and shrinking or hiding gives it back, so a new way of closing has
 * to call ReturnBackKey as well. The friends board is filled separately by
 * PopulateSocialLeaderBoard; opening its panel does not refresh it.
 */
#include "ui/home/HomeBottomMenuHelper.h"

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "core/util/UtilityTumbra.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "platform/SocialLogin.h"
#include "progression/skins/BuySkinHelper.h"
#include "services/social/SocialFBManager.h"
#include "services/social/SocialLeaderBoardItemGUI.h"
#include "ui/dialogs/UILoader.h"

namespace tumbra {
namespace {

struct BarShape {
    float y = 0;
    float height = 0;
    Color color;
};

constexpr BarShape kShrunk{107, 213, Color::FromBytes(24, 54, 102)};
constexpr BarShape kEnlarged{139, 324, Color::FromBytes(82, 91, 105)};

// Keeps the bar's width and sets its x to 0, so a shape needs to hold only what differs between
// the two states.
void Reshape(Object& bar, const BarShape& shape) {
    bar.SetAnchoredPosition({0, shape.y});
    bar.SetSize({bar.Size().x, shape.height});
    bar.Get<Image>().color = shape.color;
}

}  // namespace

TUMBRA_COMPONENT(HomeBottomMenuHelper);

void HomeBottomMenuHelper::Describe(Describer& type) {
    using Self = HomeBottomMenuHelper;
    Component::Describe(type);
    type.Field("btnCloseBottomMenu", &Self::btnCloseBottomMenu)
        .Field("pnlHomeBottomBg", &Self::pnlHomeBottomBg)
        .Field("pnlBottomMenu", &Self::pnlBottomMenu)
        .Field("pnlChangeMask", &Self::pnlChangeMask)
        .Field("pnlChangeSkin", &Self::pnlChangeSkin)
        .Field("pnlSocialLeaderboard", &Self::pnlSocialLeaderboard)
        .Field("pnlNoScores", &Self::pnlNoScores)
        .Field("pnlSocialLBContent", &Self::pnlSocialLBContent)
        .Field("templateSocialLeaderBoardItem", &Self::templateSocialLeaderBoardItem)
        .Field("templateSocialAddFriends", &Self::templateSocialAddFriends)
        .Field("BtnRemoveAd", &Self::BtnRemoveAd)
        .Field("BtnShop", &Self::BtnShop)
        .Field("BtnFacebook", &Self::BtnFacebook);
    type.Message("ChangeMask_Clicked", &Self::ChangeMask_Clicked)
        .Message("ShowChangeSkin", &Self::ShowChangeSkin)
        .Message("ShowLeaderboard", &Self::ShowLeaderboard)
        .Message("FBButton_Clicked", &Self::FBButton_Clicked)
        .Message("OpenShop_Clicked", &Self::OpenShop_Clicked);
}

void HomeBottomMenuHelper::OnStart() {
    // Makes the whole bar, not just its mask panel, the canvas's mask selection modal.
    if (const auto canvas = SingletonManager::Instance().CanvasManager())
        canvas->pnlMaskSelectionModal = Owner();
    if (const auto skins = Owner().FindInChildren<BuySkinHelper>(true)) skins->WearSkinToParent();
}

// Unlike Open, this does not activate the owner, so a bar hidden by HideBottomMenu stays hidden
// until a panel is opened.
void HomeBottomMenuHelper::ShowBottomMenu() {
    HideAll();
    ShrinkBottomMenu();
    pnlBottomMenu->SetActive(true);
    SoundTrigger::Instance().PlayButtonClick();
}

void HomeBottomMenuHelper::HideBottomMenu() {
    // The key is returned before the bar goes, or it would still be bound to ShowBottomMenu on a
    // hidden bar.
    ReturnBackKey();
    Owner().SetActive(false);
}

void HomeBottomMenuHelper::ShowChangeMask() {
    Open(*pnlChangeMask);
}

void HomeBottomMenuHelper::ShowChangeSkin() {
    Open(*pnlChangeSkin);
    // The buy panel is set up after Open, when the skin panel is already active.
    if (const auto skins = Owner().FindInChildren<BuySkinHelper>(true)) skins->SetSkinBuyPanel();
}

void HomeBottomMenuHelper::ShowLeaderboard() {
    SoundTrigger::Instance().PlayButtonClick();
    Open(*pnlSocialLeaderboard);
}

// The owner comes first because HideBottomMenu may have switched it off, and a panel under an
// inactive owner would not be seen.
void HomeBottomMenuHelper::Open(Object& panel) {
    Owner().SetActive(true);
    HideAll();
    EnlargeBottomMenu();
    panel.SetActive(true);
}

void HomeBottomMenuHelper::HideAll() {
    // Each of the four handles is used without a check, so a template has to fill them all, even
    // for a bar that opens just one panel.
    for (const Handle<Object>& panel : {pnlBottomMenu, pnlChangeMask, pnlChangeSkin, pnlSocialLeaderboard}) {
        panel->SetActive(false);
    }
}

void HomeBottomMenuHelper::ShrinkBottomMenu() {
    ReturnBackKey();
    Reshape(*pnlHomeBottomBg, kShrunk);
    btnCloseBottomMenu->Owner().SetActive(false);
}

void HomeBottomMenuHelper::EnlargeBottomMenu() {
    Reshape(*pnlHomeBottomBg, kEnlarged);
    btnCloseBottomMenu->Owner().SetActive(true);
    // Each panel opened passes through here, and replacing the listener keeps one click from
    // closing the bar several times over.
    btnCloseBottomMenu->ReplaceListeners(*this, [this] { ShowBottomMenu(); });
    TakeBackKey();
}

// A dialog in front keeps the key.
void HomeBottomMenuHelper::TakeBackKey() {
    if (UILoader::Instance().HasDialogShowing()) return;
    // From one panel to the next, the key still gives back what it did before the first.
    BackButtonAction::SingleInstance().Lend(backKey, [this] { ShowBottomMenu(); });
}

void HomeBottomMenuHelper::ReturnBackKey() {
    BackButtonAction::SingleInstance().GiveBack(backKey);
}

void HomeBottomMenuHelper::FBButton_Clicked() {
    // The board first, since a login that fails at once closes it again.
    ShowLeaderboard();
    SocialFBManager::LogInOnRequest();
}

void HomeBottomMenuHelper::OpenShop_Clicked() {
    SingletonManager::Instance().CanvasManager()->ShowBuyGemModal("Home_Bottom");
}

void HomeBottomMenuHelper::btn_InviteFriends_Clicked() {
    SoundTrigger::Instance().PlayButtonClick();
}

// Old rows go first, even when no list has arrived. A null list shows pnlNoScores and stops there;
// an empty list hides it and leaves just the row for adding friends.
void HomeBottomMenuHelper::PopulateSocialLeaderBoard() {
    for (const auto& row : pnlSocialLBContent->Children())
        row->Destroy();
    const auto& friends = GameData::SingleInstance().friendsList;
    pnlNoScores->SetActive(!friends);
    if (!friends) return;
    int place = 0;
    // Places follow the order of the list, which is not sorted here, and equal scores do not share
    // one: two leading entries of 900 get places 1 and 2.
    for (const SocialLeaderBoardItem& entry : *friends) {
        auto& row = Instantiate(templateSocialLeaderBoardItem, {.parent = pnlSocialLBContent})
                        .Get<SocialLeaderBoardItemGUI>();
        row.fbId = entry.fbID;
        row.score = entry.highscore;
        row.name = UtilityTumbra::GetFirstName(entry.name);
        row.place = ++place;
        // SetupItem comes last, once all the row's fields are filled.
        row.SetupItem();
    }
    Instantiate(templateSocialAddFriends, {.parent = pnlSocialLBContent})
        .Get<Button>()
        .ReplaceListeners(*this, [this] { btn_InviteFriends_Clicked(); });
}

void HomeBottomMenuHelper::SetForGameOver() {
    BtnRemoveAd->SetActive(true);
    BtnShop->SetActive(false);
    BtnFacebook->SetActive(true);
    Log::Info("FacebookConnected: {}", CurrentProfile().FacebookConnected);
    const platform::SocialLogin& network = Service<platform::SocialLogin>();
    Log::Info("IsLoggedIn: {}", network.IsLoggedIn());
    SocialFBManager::ReconnectSilently();
    // The login state is read again after the silent reconnect, so a session restored at once
    // counts. The board opens only if the profile is also marked as connected; otherwise the bar
    // keeps its current state.
    if (CurrentProfile().FacebookConnected && network.IsLoggedIn()) ShowLeaderboard();
}

}  // namespace tumbra
