#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Image;
class Text;

/// One row of the friends board.
class SocialLeaderBoardItemGUI : public Component {
public:
    static void Describe(Describer& type);

    /// Shows the values below, and starts the download of the picture.
    void SetupItem();

    std::int64_t score = 0;
    std::string name;
    std::string fbId;
    int place = 1;

    Handle<Text> txtName, txtScore, txtPlace;
    Handle<Object> imgPhoto;
    Handle<Image> imgMedal;
    std::vector<Picture> medals;  ///< From the first place on; the last is for all further places.
    Handle<Object> imgOwnRow;     ///< Marks the player among the friends.
};

/// A friend's whole name and picture, without a score. Its creator sets the two values before its first
/// frame.
class FriendEntry : public Component {
public:
    static void Describe(Describer& type);

    std::string userName;
    std::string facebookId;

    Handle<Object> ProfileImage;
    Handle<Text> ProfileName;

private:
    void OnStart() override;
};

}  // namespace tumbra
