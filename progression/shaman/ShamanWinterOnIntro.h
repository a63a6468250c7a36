#pragma once

#include "progression/shaman/ShamanFigure.h"

namespace tumbra {

/// The shaman of the winter home page, who only blinks and idles.
class ShamanWinterOnIntro : public ShamanFigure {
private:
    void OnStart() override;
    void ManageAnimation();
};

}  // namespace tumbra
