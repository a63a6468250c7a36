#pragma once

// How the text of an XML attribute becomes a field's value, and how a field is copied with its object. A new
// kind of field needs only its own `ParseField`, declared beside its type.

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"

namespace tumbra {

/// A resource that is missing or malformed. The text names the file and line where they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object whose component is being bound, for fields that refer to other objects.
class FieldContext {
public:
    /// `scope` lists the objects among which names are looked up.
    FieldContext(Object& owner, const std::vector<Object*>& scope) : owner_(owner), scope_(scope) {}

    /// The object at a path. The first name is the nearest object of that name: the owner or one below it,
    /// else one below its parent, and so on upward. "." is the owner and ".." a parent. Throws `DataError`.
    Object& Resolve(std::string_view path) const;
    /// The nearest object, the owner's ancestors first, with a component that answers to the message.
    Object& ResolveReceiver(std::string_view message) const;

private:
    Object& owner_;
    const std::vector<Object*>& scope_;
};

/// Maps the objects and components of a tree to those of its copy.
class Twins {
public:
    void Add(const Tracked& original, Tracked& copy) { twins_[&original] = &copy; }

    /// The copy of the target; a target outside the tree stays itself.
    template <class T>
    Handle<T> Of(const Handle<T>& original) const {
        const auto twin = twins_.find(original.Get());
        return twin == twins_.end() ? original : static_cast<T*>(twin->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> twins_;
};

/// These throw `DataError`. Numbers are separated by spaces, and one number fills a whole vector; a colour is
/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
std::vector<float> ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most);
Vec2 ParseVec2(std::string_view text);
Vec3 ParseVec3(std::string_view text, float defaultZ = 0);
Color ParseColor(std::string_view text);
bool ParseBool(std::string_view text);
[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

void ParseField(std::string_view text, const FieldContext& context, bool& value);
void ParseField(std::string_view text, const FieldContext& context, int& value);
void ParseField(std::string_view text, const FieldContext& context, float& value);
void ParseField(std::string_view text, const FieldContext& context, std::string& value);
void ParseField(std::string_view text, const FieldContext& context, Vec2& value);
void ParseField(std::string_view text, const FieldContext& context, Vec3& value);
void ParseField(std::string_view text, const FieldContext& context, Color& value);
void ParseField(std::string_view text, const FieldContext& context, Handle<Object>& value);

template <NamedEnum E>
void ParseField(std::string_view text, const FieldContext& /*context*/, E& value) {
    const std::optional<E> member = ParseEnum<E>(text);
    if (!member) ThrowBadValue(text, EnumTableOf(value).names);
    value = *member;
}

/// A reference to a component is the path of its object.
template <std::derived_from<Component> T>
void ParseField(std::string_view text, const FieldContext& context, Handle<T>& value) {
    value = text.empty() ? nullptr : &context.Resolve(text).Get<T>();
}

/// The entries of a list are separated by commas.
template <class T>
void ParseField(std::string_view text, const FieldContext& context, std::vector<T>& values) {
    values.clear();
    for (const std::string_view entry : Split(text, ',')) {
        ParseField(entry, context, values.emplace_back());
    }
}

template <class T>
T CopyField(const T& value, const Twins& /*twins*/) {
    return value;
}

template <class T>
Handle<T> CopyField(const Handle<T>& value, const Twins& twins) {
    return twins.Of(value);
}

template <class T>
std::vector<T> CopyField(const std::vector<T>& values, const Twins& twins) {
    std::vector<T> copies;
    copies.reserve(values.size());
    for (const T& value : values) {
        copies.push_back(CopyField(value, twins));
    }
    return copies;
}

/// A message bound in a template: "Handler", "Handler(3)", "Handler(some text)" or "path:Handler". The
/// receiver and the kind of argument are checked when the template is bound.
struct BoundMessage {
    Handle<Object> receiver;
    std::string name;
    std::any argument;

    /// Does nothing when the receiver is gone.
    void Send() const;
};

void ParseField(std::string_view text, const FieldContext& context, BoundMessage& value);
BoundMessage CopyField(const BoundMessage& value, const Twins& twins);

}  // namespace tumbra
