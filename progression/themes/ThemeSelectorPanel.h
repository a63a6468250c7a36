#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {
class Image;
}

namespace tumbra::ThemeHandler {

class InformerWinterIsNew;
class MarkerOfImageThemes;
class ThemeSwitcher;
class WinterLocker;

/// The two theme buttons under the home pages, with winter's lock and its "new" badge.
class ThemeSelectorPanel : public Component {
public:
    static void Describe(Describer& type);

    void ActivateDefault();
    void ActivateWinter();
    bool IsWinterLocked() const;
    void ShowLockAnimation();
    /// After every change of theme.
    void SetButtonsAccordingToCurrentTheme();
    void ShowDefaultState();
    void ShowWinterState();

    /// Opens winter at rank 2, to try it out.
    bool ForTest = false;
    Handle<tumbra::ThemeHandler::ThemeSwitcher> ThemeSwitcher;
    /// A theme button's background while it is selected, and while it is not.
    Picture ForShowActivation, ForShowDisactivation;

    Handle<MarkerOfImageThemes> DefaultImage, WinterImage;
    Handle<WinterLocker> Lock;
    Handle<tumbra::ThemeHandler::InformerWinterIsNew> InformerWinterIsNew;

private:
    void OnCreate() override;
    void OnStart() override;
    void FindParts();
    void DecideLock();
};

/// One theme button's look: lit or dimmed, with its dot and background.
class MarkerOfImageThemes : public Component {
public:
    void MarkImage(bool on, const Picture& picture);

    Handle<Object> active, deactive;
    Handle<Image> dot, background;

private:
    void OnCreate() override;
};

/// A lock over a theme, whose icon can shake.
class WinterLockerBase : public Component {
public:
    static void Describe(Describer& type);

    void ShowLockImageAnimation();

    Handle<Object> LockImage;

protected:
    void OnCreate() override;
};

/// The lock mask over the winter button; winter is locked while it shows. It also covers the winter page's
/// play button.
class WinterLocker : public WinterLockerBase {
public:
    static void Describe(Describer& type);

    void LockWinter();
    void UnLockWinter();
    bool IsLocked() const;

    Handle<Object> LockOnWinterPlayButton;
};

/// Winter's "new" badge, which pulses until the first winter game.
class InformerWinterIsNew : public Component {
public:
    void CheckForNewWinterAnimation();

private:
    void OnStart() override;
};

}  // namespace tumbra::ThemeHandler
