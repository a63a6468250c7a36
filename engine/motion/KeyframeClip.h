#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"

namespace tumbra {

class FieldContext;

/// The values of one property of one object over time.
struct ClipTrack {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Scale, Opacity, Active };
    struct Key {
        float time;
        float value;
    };

    std::string path;
    Property property = Property::X;
    Ease ease = Ease::Linear;  ///< Between each two keys.
    std::vector<Key> keys;     ///< At least one, in order of time.
    std::string where;         ///< File and line, for errors.

    /// The first and last key hold outside their times; `Active` holds every key until the next.
    float At(float time) const;
};

struct KeyframeClip {
    std::string name;
    bool loop = false;
    float length = 0;  ///< The time of its last key.
    std::vector<ClipTrack> tracks;
};

/// The clips of one file, cheap to copy.
class ClipSet {
public:
    /// A resource by its path without ".xml", read once a run. These two throw `DataError`.
    static ClipSet Load(std::string_view path);
    const KeyframeClip& Get(std::string_view name) const;

    const std::vector<KeyframeClip>& All() const { return *clips_; }

private:
    std::shared_ptr<const std::vector<KeyframeClip>> clips_ = std::make_shared<std::vector<KeyframeClip>>();
};

/// Also checks that the object has every child that the tracks name.
void ParseField(std::string_view text, const FieldContext& context, ClipSet& value);

}  // namespace tumbra
