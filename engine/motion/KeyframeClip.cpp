/*
 * Reads keyframe clips from XML and gives a track's value at a time. ClipSet::Load reads a file
 * through ReadClips, ReadClip and ReadTrack and stores the result by path, so later loads of that
 * path share one list. Unexpected tags, unknown attributes and keys out of order are refused while
 * reading, which lets At rely on sorted keys with at least one entry.
 */
#include "engine/motion/KeyframeClip.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/base/Registry.h"
#include "engine/data/XmlFile.h"

namespace tumbra {
namespace {

/// In the order of `ClipTrack::Property`.
constexpr std::array<std::string_view, 8> kPropertyNames{"x",      "y",     "rotation", "scaleX",
                                                         "scaleY", "scale", "opacity",  "active"};

struct LoadedClips {
    StringMap<ClipSet> byPath;
};

ClipTrack::Property ParseProperty(std::string_view text) {
    const auto name = std::ranges::find(kPropertyNames, text);
    if (name == kPropertyNames.end()) ThrowBadValue(text, "a property that clips can change");
    // The position in the list becomes the enum value: "opacity" is at index 6, as is
    // Property::Opacity.
    return static_cast<ClipTrack::Property>(name - kPropertyNames.begin());
}

// The words become 1 and 0 so that keys for `active` fit the same float as the others.
float ParseKeyNumber(std::string_view text) {
    if (text == "true" || text == "false") return ParseBool(text) ? 1.0f : 0.0f;
    return ParseNumbers(text, 1, 1).front();
}

std::vector<ClipTrack::Key> ParseKeys(std::string_view text) {
    std::vector<ClipTrack::Key> keys;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> halves = Split(entry, ':');
        if (halves.size() != 2) ThrowBadValue(entry, "time: value");
        keys.push_back({ParseKeyNumber(halves[0]), ParseKeyNumber(halves[1])});
    }
    // Equal times pass: with 0:0, 1:5, 1:9 the value nears 5 and jumps to 9 at time 1.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &ClipTrack::Key::time)) {
        ThrowBadValue(text, "keys in order of time");
    }
    return keys;
}

// Refuses attributes that are not listed, so a misspelt one is not passed over in silence. A
// missing one passes here and is left to the reader.
void Expect(const XmlFile& file, pugi::xml_node node, std::string_view name,
            std::initializer_list<std::string_view> attributes) {
    if (node.name() != name) file.Fail(node, fmt::format("expected <{}>", name));
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::count(attributes, attribute.name()) > 0) continue;
        file.Fail(node, fmt::format("<{}> has no attribute \"{}\"", name, attribute.name()));
    }
}

ClipTrack ReadTrack(const XmlFile& file, pugi::xml_node node) {
    Expect(file, node, "Track", {"path", "property", "ease", "keys"});
    ClipTrack track{.path = node.attribute("path").value(), .where = file.Where(node)};
    file.At(node, [&] {
        const std::string_view easeName = node.attribute("ease").as_string("Linear");
        const std::optional<Ease> ease = ParseEnum<Ease>(easeName);
        if (!ease) ThrowBadValue(easeName, "an easing");
        track.ease = *ease;
        track.property = ParseProperty(node.attribute("property").value());
        track.keys = ParseKeys(node.attribute("keys").value());
    });
    return track;
}

KeyframeClip ReadClip(const XmlFile& file, pugi::xml_node node) {
    Expect(file, node, "Clip", {"name", "loop"});
    KeyframeClip clip{.name = node.attribute("name").value()};
    clip.loop = file.At(node, [&] { return ParseBool(node.attribute("loop").as_string("false")); });
    for (const pugi::xml_node child : node) {
        clip.tracks.push_back(ReadTrack(file, child));
        // Keys are sorted, so the last is the track's latest, and the longest track sets the
        // length. A clip without tracks has length 0.
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
    return clip;
}

std::vector<KeyframeClip> ReadClips(const XmlFile& file) {
    Expect(file, file.Root(), "Clips", {});
    std::vector<KeyframeClip> clips;
    for (const pugi::xml_node node : file.Root()) {
        clips.push_back(ReadClip(file, node));
    }
    return clips;
}

}  // namespace

float ClipTrack::At(float time) const {
    // `next` is the first key later than `time`, so the span divided by below is above 0. With
    // keys 1:10 and 3:20, linear, time 2 gives a share of 0.5 and the value 15; an Active track
    // would still give 10.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end() || property == Property::Active) return previous.value;
    return Lerp(previous.value, next->value,
                Evaluate(ease, (time - previous.time) / (next->time - previous.time)));
}

ClipSet ClipSet::Load(std::string_view path) {
    StringMap<ClipSet>& loaded = Single<LoadedClips>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    ClipSet set;
    // A file that fails to read throws before the emplace, so nothing is stored and a later load
    // tries again.
    set.clips_ = std::make_shared<std::vector<KeyframeClip>>(ReadClips(XmlFile(fmt::format("{}.xml", path))));
    loaded.emplace(path, set);
    return set;
}

const KeyframeClip& ClipSet::Get(std::string_view name) const {
    // Of clips with the same name the first is found. The reference points into the shared list
    // and lives as long as some ClipSet holds that.
    const auto clip = std::ranges::find(*clips_, name, &KeyframeClip::name);
    if (clip == clips_->end()) throw DataError(fmt::format("there is no clip \"{}\"", name));
    return *clip;
}

void ParseField(std::string_view text, const FieldContext& context, ClipSet& value) {
    value = text.empty() ? ClipSet() : ClipSet::Load(text);
    const Object& owner = context.Resolve(".");
    // Every clip is checked, even one that is never played, so a wrong path fails when the field
    // is read and not in the middle of play.
    for (const KeyframeClip& clip : value.All()) {
        for (const ClipTrack& track : clip.tracks) {
            if (track.path.empty() || owner.FindChild(track.path)) continue;
            throw DataError(
                fmt::format(R"({}: "{}" has no child "{}")", track.where, owner.Name(), track.path));
        }
    }
}

}  // namespace tumbra
