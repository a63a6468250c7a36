/*
 * Fills two kinds of row with a person's name and picture: SetupItem serves the leaderboard on
 * demand, and FriendEntry fills itself when it starts. Both go through ShowName and LoadPicture,
 * so names are treated as plain text and downloads belong to the social manager. The texts are
 * there at once, while the picture follows when its routine has run.
 */
#include "services/social/SocialLeaderBoardItemGUI.h"

#include <algorithm>

#include "core/util/UtilityTumbra.h"
#include "engine/base/Registry.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "platform/SocialLogin.h"
#include "services/social/SocialFBManager.h"

namespace tumbra {
namespace {

/// Other people choose their names, so nothing in one is a tag.
void ShowName(Text& label, std::string name) {
    label.richText = false;
    label.text = std::move(name);
}

/// The download runs on the manager, because it would end with a row that is hidden meanwhile.
void LoadPicture(const std::string& id, Handle<Object> image, const char* size) {
    SocialFBManager::Instance()->StartRoutine(UtilityTumbra::getFBPicture(id, image, size));
}

}  // namespace

TUMBRA_COMPONENT(SocialLeaderBoardItemGUI);

void SocialLeaderBoardItemGUI::Describe(Describer& type) {
    using Self = SocialLeaderBoardItemGUI;
    Component::Describe(type);
    type.Field("txtName", &Self::txtName)
        .Field("txtScore", &Self::txtScore)
        .Field("imgPhoto", &Self::imgPhoto);
    type.Field("txtPlace", &Self::txtPlace).Field("imgMedal", &Self::imgMedal).Field("medals", &Self::medals);
    type.Field("imgOwnRow", &Self::imgOwnRow);
}

// The creator sets score, name, fbId and place first, because they are read only here. A later
// change shows after another call.
void SocialLeaderBoardItemGUI::SetupItem() {
    ShowName(*txtName, UtilityTumbra::GetFirstName(name));
    txtScore->text = std::to_string(score);
    txtPlace->text = std::to_string(place);
    // Places count from 1 and indices from 0. With four medals, place 1 takes index 0 and place 9
    // is capped to 4 and takes index 3. Place 0 or an empty list makes the subtraction wrap
    // around, and at() throws.
    imgMedal->picture = medals.at(std::min<std::size_t>(place, medals.size()) - 1);
    const auto token = Service<platform::SocialLogin>().CurrentToken();
    // Without a login there is no token, and the row is not marked.
    imgOwnRow->SetActive(token && token->userId == fbId);
    LoadPicture(fbId, imgPhoto, "300");
}

TUMBRA_COMPONENT(FriendEntry);

void FriendEntry::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("userName", &FriendEntry::userName).Field("facebookId", &FriendEntry::facebookId);
    type.Field("ProfileImage", &FriendEntry::ProfileImage).Field("ProfileName", &FriendEntry::ProfileName);
}

// Runs at the start and not on creation, since the creator fills in the name and the id in
// between.
void FriendEntry::OnStart() {
    ShowName(*ProfileName, userName);
    LoadPicture(facebookId, ProfileImage, "180");
}

}  // namespace tumbra
