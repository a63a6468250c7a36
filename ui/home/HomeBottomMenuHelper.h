#pragma once

#include <optional>

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "ui/dialogs/BackButtonAction.h"

namespace tumbra {

class Button;

/// The bottom bar of the home screen and the game-over page. It shows its row of buttons, or grows to show
/// one of three panels with a close button.
class HomeBottomMenuHelper : public Component {
public:
    static void Describe(Describer& type);

    void ShowBottomMenu();
    void HideBottomMenu();
    void ShowChangeMask();
    void ChangeMask_Clicked() { ShowChangeMask(); }
    void ShowChangeSkin();
    void ShowLeaderboard();

    void HideAll();
    void ShrinkBottomMenu();
    void EnlargeBottomMenu();

    void FBButton_Clicked();
    void OpenShop_Clicked();
    void btn_InviteFriends_Clicked();

    /// Rebuilds the friends board from `GameData::friendsList`.
    void PopulateSocialLeaderBoard();
    void SetForGameOver();

    Handle<Button> btnCloseBottomMenu;
    Handle<Object> pnlHomeBottomBg;
    Handle<Object> pnlBottomMenu, pnlChangeMask, pnlChangeSkin, pnlSocialLeaderboard;
    Handle<Object> pnlSocialLBContent;
    Handle<Object> pnlNoScores;  ///< Stands on the board until scores arrive.
    Template templateSocialLeaderBoardItem, templateSocialAddFriends;
    Handle<Object> BtnRemoveAd, BtnShop, BtnFacebook;

private:
    void OnStart() override;
    void Open(Object& panel);
    /// While a panel is open the back key closes it; what it did before comes back when the bar shrinks.
    void TakeBackKey();
    void ReturnBackKey();

    std::optional<BackButtonAction::Loan> backKey;
};

}  // namespace tumbra
