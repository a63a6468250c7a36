#pragma once

#include <string>
#include <vector>

#include "core/animation/AnimType.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The animations in progress. The board is busy exactly while there is one.
class AnimTimingManager {
public:
    static AnimTimingManager& SingleInstance();

    void StartAnim(const AnimType& animType);
    /// After a short delay the first entry with that id leaves; with a `DestroyRow` the brick's object and
    /// feature go too.
    void StopAnim(const AnimType& animType);

    void AddBoosterAnimation(AnimTypeEnum animTypeEnum);
    /// Removes every entry of the kind: at once, but `HighlightRow` after half a second.
    void RemoveBoosterAnimation(AnimTypeEnum animType);

    bool AnimationInProgress() const { return !animTypeList.empty(); }
    /// Whether no entry is of that kind.
    bool IsAnimTypeAllowed(AnimTypeEnum kind) const;

    /// Forgets every animation, those in `AnimManager`'s queue too.
    void resetAnimList();
    void PrintAnimList() const;

    std::vector<AnimType> animTypeList;

private:
    void FinishAnim(const AnimType& animType);
    void RemoveKind(AnimTypeEnum kind);
};

/// Sits on every brick and takes the messages of its tweens.
class AnimTimingManagerProxy : public Component {
public:
    static void Describe(Describer& type);

    static void StartAnim(const AnimType& animType);
    static void StopAnim(const AnimType& animType);
    static void DestroyObjectByName(const std::string& name);
    static void DestroyObject(Handle<Object> object);
};

}  // namespace tumbra
