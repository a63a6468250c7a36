/*
 * Turns attribute text into typed values and finds the objects that fields refer to. The parsers
 * here fill their value or throw DataError. Those for plain values ignore the context, while
 * references go through FieldContext, which searches outward from the owner. A bound message needs
 * both: it finds its receiver first, because the handler found there decides how the argument is
 * parsed. When an object is copied, the receiver is swapped for its twin.
 */
#include "engine/data/Fields.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/data/NearestNamed.h"

namespace tumbra {
namespace {

// Searches level by level, so a child beats a grandchild of the same name. Two matches on one
// level throw; the order of children does not decide.
Object* NearestObject(std::vector<Object*> level, std::string_view name) {
    return NearestNamed(
        std::move(level), name, [](const Object& object) -> const std::string& { return object.Name(); },
        [](const Object& object, std::vector<Object*>& below) {
            for (const auto& child : object.Children()) {
                below.push_back(child.get());
            }
        });
}

Object* Step(const Object& from, std::string_view name) {
    return (name == ".." ? from.Parent() : from.FindChild(name)).Get();
}

const ComponentType::Message* FindMessage(const Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (const auto* message = component->Type().FindMessage(name)) return message;
    }
    return nullptr;
}

// Searches depth first, with the object ahead of its children. Several candidates are no error
// here: the first in child order wins, even if a later sibling has the handler at a lesser depth.
Object* FindReceiverBelow(Object& object, std::string_view message) {
    if (FindMessage(object, message)) return &object;
    for (const auto& child : object.Children()) {
        if (Object* receiver = FindReceiverBelow(*child, message)) return receiver;
    }
    return nullptr;
}

template <class T>
std::any ParseAs(std::string_view text, const FieldContext& context) {
    T value{};
    ParseField(text, context, value);
    return value;
}

// The any holds exactly the type that the handler declares, because any_cast does not convert.
// Empty text still counts as an argument: "Handler()" throws for a handler that takes none, but
// gives an empty string to one that takes std::string.
std::any ParseArgument(const ComponentType::Message& message, std::optional<std::string_view> text,
                       const FieldContext& context) {
    const std::type_info& type = *message.argument;
    if (!text && type == typeid(void)) return {};
    if (text && type == typeid(int)) return ParseAs<int>(*text, context);
    if (text && type == typeid(float)) return ParseAs<float>(*text, context);
    if (text && type == typeid(bool)) return ParseAs<bool>(*text, context);
    if (text && type == typeid(std::string)) return ParseAs<std::string>(*text, context);
    throw DataError(fmt::format("the argument of the handler \"{}\" is {}", message.name, ClassName(type)));
}

}  // namespace

Object& FieldContext::Resolve(std::string_view path) const {
    const std::vector<std::string_view> names = Split(path, '/');
    if (names.empty()) ThrowBadValue(path, "a path");
    Object* object = nullptr;
    if (names.front() == ".") {
        object = &owner_;
    } else if (names.front() == "..") {
        object = owner_.Parent().Get();
    } else {
        // Each step up searches the whole subtree of around, itself included, so a nearer match
        // hides those further out. An ambiguous level throws at once, without a look further up.
        for (Object* around = &owner_; around && !object; around = around->Parent().Get()) {
            object = NearestObject({around}, names.front());
        }
        // The scope's objects form one level, so two of the same name there are ambiguous.
        if (!object) object = NearestObject(scope_, names.front());
    }
    // Only the first name is searched for; the others lead one step each. A step that finds
    // nothing ends the loop and throws below.
    for (std::size_t i = 1; object && i < names.size(); ++i) {
        object = Step(*object, names[i]);
    }
    if (!object) throw DataError(fmt::format("no object at the path \"{}\"", path));
    return *object;
}

Object& FieldContext::ResolveReceiver(std::string_view message) const {
    for (Object* above = &owner_; above; above = above->Parent().Get()) {
        if (FindMessage(*above, message)) return *above;
    }
    // Ancestors were tried alone first, so a handler far above beats one in a nearby branch.
    for (Object* around = &owner_; around; around = around->Parent().Get()) {
        if (Object* receiver = FindReceiverBelow(*around, message)) return *receiver;
    }
    for (Object* root : scope_) {
        if (Object* receiver = FindReceiverBelow(*root, message)) return *receiver;
    }
    throw DataError(fmt::format("no object has the handler \"{}\"", message));
}

// Must not return: callers read an optional or index a vector right after the check.
void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw DataError(fmt::format("\"{}\" is not what is expected here: {}", text, expected));
}

// Only spaces separate numbers, and repeated ones do no harm because Split drops empty pieces; a
// comma stays in its word and fails it. Callers index the result on the strength of fewest.
std::vector<float> ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ' ')) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) ThrowBadValue(word, "a number");
        numbers.push_back(*number);
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        ThrowBadValue(text, fmt::format("{} to {} numbers", fewest, most));
    }
    return numbers;
}

Vec2 ParseVec2(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text, 1, 2);
    // With one number front and back are the same element, so "2" gives (2, 2).
    return {numbers.front(), numbers.back()};
}

Vec3 ParseVec3(std::string_view text, float defaultZ) {
    const std::vector<float> numbers = ParseNumbers(text, 1, 3);
    if (numbers.size() == 1) return Vec3(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : defaultZ};
}

Color ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::vector<float> numbers = ParseNumbers(text, 3, 4);
        return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
    constexpr std::string_view kOpaque = "#rrggbb";
    constexpr std::string_view kWithAlpha = "#rrggbbaa";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool isHex = std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    // The length test is needed even when all digits were read: from_chars also reaches the end
    // when the number overflows, and then leaves bits at 0.
    if (!isHex || (text.size() != kOpaque.size() && text.size() != kWithAlpha.size()))
        ThrowBadValue(text, "a colour");
    // Without alpha the digits move up a byte and the colour becomes opaque: "#ff8000" gives
    // 0xff8000ff, read off below as 255, 128, 0, 255.
    if (text.size() == kOpaque.size()) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

bool ParseBool(std::string_view text) {
    if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
    return text == "true";
}

void ParseField(std::string_view text, const FieldContext&, bool& value) {
    value = ParseBool(text);
}

void ParseField(std::string_view text, const FieldContext&, int& value) {
    const std::optional<int> number = ParseInt(text);
    if (!number) ThrowBadValue(text, "a whole number");
    value = *number;
}

void ParseField(std::string_view text, const FieldContext&, float& value) {
    value = ParseNumbers(text, 1, 1).front();
}

void ParseField(std::string_view text, const FieldContext&, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, const FieldContext&, Vec2& value) {
    value = ParseVec2(text);
}

void ParseField(std::string_view text, const FieldContext&, Vec3& value) {
    value = ParseVec3(text);
}

void ParseField(std::string_view text, const FieldContext&, Color& value) {
    value = ParseColor(text);
}

void ParseField(std::string_view text, const FieldContext& context, Handle<Object>& value) {
    value = text.empty() ? nullptr : &context.Resolve(text);
}

void ParseField(std::string_view text, const FieldContext& context, BoundMessage& value) {
    std::optional<std::string_view> argument;
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        // For "Handler(3)" open is 7 and the size 10, so the argument is one character from index
        // 8.
        argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    // Sought after the argument is cut off, so the colon in "Say(a:b)" is not taken for the end of
    // a path.
    const std::size_t colon = text.find(':');
    const bool hasPath = colon != std::string_view::npos;
    const std::string_view name = hasPath ? text.substr(colon + 1) : text;
    Object& receiver = hasPath ? context.Resolve(text.substr(0, colon)) : context.ResolveReceiver(name);
    const ComponentType::Message* message = FindMessage(receiver, name);
    // Fails only when a path was given, since ResolveReceiver returns just objects that have the
    // handler.
    if (!message) throw DataError(fmt::format("{} has no handler \"{}\"", receiver.Path(), name));
    value = {receiver, std::string(name), ParseArgument(*message, argument, context)};
}

BoundMessage CopyField(const BoundMessage& value, const Twins& twins) {
    return {twins.Of(value.receiver), value.name, value.argument};
}

void BoundMessage::Send() const {
    if (receiver) receiver->SendMessage(name, argument);
}

}  // namespace tumbra
