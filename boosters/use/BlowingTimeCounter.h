#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class Image;
struct Booster;

/// Redraws the halos, badges and counts of the booster bar whenever `GameData::checkInGameBoosterRefreshTime`
/// fires.
class BlowingTimeCounter : public Component {
public:
    static void Describe(Describer& type);

    Handle<Image> imgBlowingHalo, imgCollectorHalo, imgSmasherHalo;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Redraw(const Booster& booster) const;
};

}  // namespace tumbra
