#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Button;
class Text;

/// A tip with a picture that explains a booster or the bonus brick. The game waits while it is up.
class DialogMessageWithImage : public Dialog {
public:
    static void Describe(Describer& type);

    /// Fills and arms the tip right after its push: "Blowing", "Collector", "Smasher" or "Bonus".
    void init(const std::string& messageType);
    void HideAllImages();
    void Hide() override;

    Handle<Text> txtGameMessageImage;
    Handle<Button> btnGameMessageImageContinue;
    Handle<Object> imgSparklingBonus_GameMessageImage;
    Handle<Object> imgSmasherBooster_GameMessageImage;
    Handle<Object> imgCollectorBooster_GameMessageImage;
    Handle<Object> imgBlowingBooster_GameMessageImage;

private:
    struct Tip;

    Tip TipFor(const std::string& messageType) const;
    void HoldGame();
};

}  // namespace tumbra
