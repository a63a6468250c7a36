/*
 * Reads XML resources into trees of nodes and keeps each finished tree by its path. Get hands a
 * file to a Reader, which walks the elements in document order and comes back to Get for a "use",
 * so one request may load a chain of files. The used tree is copied and then edited by the element
 * that names it. Object attributes are parsed here, whereas component fields stay text with their
 * place in the file.
 */
#include "engine/data/TemplateLibrary.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/Registry.h"
#include "engine/data/NearestNamed.h"
#include "engine/data/XmlFile.h"
#include "platform/Resources.h"

namespace tumbra {
namespace {

struct NamedAnchor {
    std::string_view name;
    Rect span;
};

// Each span is its lower left corner, then its upper right, with y growing upward: "top" is a
// point at y 1, and "fill-top" the whole edge there.
const auto kAnchors = std::to_array<NamedAnchor>({
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
});

Rect ParseAnchor(std::string_view text) {
    const auto named = std::ranges::find(kAnchors, text, &NamedAnchor::name);
    if (named != kAnchors.end()) return named->span;
    const std::vector<float> numbers = ParseNumbers(text, 2, 4);
    if (numbers.size() == 3) ThrowBadValue(text, "2 or 4 numbers");
    // With two numbers size - 2 is 0, so the maximum repeats the minimum and the span is a point.
    // With four it is 2, and the last pair is the maximum.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

void ApplyAttribute(ObjectNode& node, std::string_view name, std::string_view text) {
    Layout& layout = node.layout;
    if (name == "name") {
        node.name = text;
    } else if (name == "tag") {
        node.tag = text;
    } else if (name == "active") {
        node.active = ParseBool(text);
    } else if (name == "opacity") {
        node.opacity = ParseNumbers(text, 1, 1).front();
    } else if (name == "pos") {
        // Two numbers keep the z that the node already has, perhaps from a used template; two
        // numbers for a scale set z to 1.
        layout.position = ParseVec3(text, layout.position.z);
    } else if (name == "scale") {
        layout.scale = ParseVec3(text, 1);
    } else if (name == "rotation") {
        layout.rotation = ParseNumbers(text, 1, 1).front();
    } else if (name == "size") {
        layout.size = ParseVec2(text);
    } else if (name == "anchor") {
        const Rect span = ParseAnchor(text);
        layout.anchorMin = span.min;
        layout.anchorMax = span.max;
    } else if (name == "pivot") {
        // A pivot is one point, so a span shrinks to its centre: "fill" gives (0.5, 0.5).
        layout.pivot = ParseAnchor(text).Center();
    } else {
        throw DataError(fmt::format("an object has no attribute \"{}\"", name));
    }
}

void AppendChildren(ObjectNode& node, std::vector<ObjectNode*>& list) {
    for (ObjectNode& child : node.children) {
        list.push_back(&child);
    }
}

ObjectNode& FindPart(ObjectNode& root, std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    if (names.empty()) ThrowBadValue(path, "a path");
    std::vector<ObjectNode*> children;
    // The search begins with the children, so a path cannot lead to the root itself.
    AppendChildren(root, children);
    ObjectNode* part = NearestNamed(
        children, names.front(), [](const ObjectNode& node) -> const std::string& { return node.name; },
        AppendChildren);
    for (std::size_t i = 1; part && i < names.size(); ++i) {
        const auto child = std::ranges::find(part->children, names[i], &ObjectNode::name);
        part = child == part->children.end() ? nullptr : &*child;
    }
    if (!part) throw DataError(fmt::format("no object at the path \"{}\"", path));
    return *part;
}

/// The entry whose `member` is `key`; a new one when there is none.
template <class Entry, class Key>
Entry& EntryFor(std::vector<Entry>& entries, Key Entry::*member, Key key) {
    const auto found = std::ranges::find(entries, key, member);
    if (found != entries.end()) return *found;
    Entry& added = entries.emplace_back();
    added.*member = key;
    return added;
}

/// Turns one file's elements into nodes.
class Reader {
public:
    Reader(const XmlFile& file, TemplateLibrary& library) : file_(file), library_(library) {}

    ObjectNode ReadObject(pugi::xml_node element) const {
        ObjectNode node;
        if (const pugi::xml_attribute used = element.attribute("use")) {
            // The lambda returns by value, so this copies the stored tree and later edits do not
            // reach it. It must precede Apply, or the used tree would overwrite the element's own
            // attributes.
            node = file_.At(element, [&] { return library_.Get(used.value()); });
        }
        Apply(element, node);
        return node;
    }

private:
    void Apply(pugi::xml_node element, ObjectNode& node) const {
        const bool isEdit = std::string_view(element.name()) == "In";
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (isEdit ? name == "path" : name == "use" || name == "index") continue;
            file_.At(element, [&] { ApplyAttribute(node, name, attribute.value()); });
        }
        // Document order matters: an In finds children from a used template and those added before
        // it, but not ones further down.
        for (const pugi::xml_node child : element.children()) {
            const std::string_view kind = child.name();
            if (kind == "Object") {
                AddChild(child, node);
            } else if (kind == "In") {
                // The lambda returns a pointer because returning the part itself would make a copy
                // and lose the edits. The part stays in place meanwhile, since the nested call
                // grows only lists inside it.
                Apply(child,
                      *file_.At(child, [&] { return &FindPart(node, child.attribute("path").value()); }));
            } else {
                ApplyComponent(child, node);
            }
        }
    }

    void AddChild(pugi::xml_node element, ObjectNode& parent) const {
        // A missing index becomes the largest number and is cut to the end. With three children, 1
        // inserts before the second and 9 appends.
        const std::size_t index =
            std::min<std::size_t>(element.attribute("index").as_ullong(SIZE_MAX), parent.children.size());
        parent.children.insert(parent.children.begin() + static_cast<std::ptrdiff_t>(index),
                               ReadObject(element));
    }

    void ApplyComponent(pugi::xml_node element, ObjectNode& node) const {
        const ComponentType* type = ComponentType::Named(element.name());
        if (!type) file_.Fail(element, fmt::format("there is no component \"{}\"", element.name()));
        if (!element.first_child().empty()) file_.Fail(element, "a component has only attributes");
        // A second element of the same type edits the first component, so an override need name
        // only the fields it changes.
        ComponentNode& component = EntryFor(node.components, &ComponentNode::type, type);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const ComponentType::Field* field = type->FindField(attribute.name());
            if (!field)
                file_.Fail(element, fmt::format("{} has no field \"{}\"", type->Name(), attribute.name()));
            // Text and place are replaced together, so the place is that of the element that set
            // the value last.
            EntryFor(component.fields, &FieldNode::field, field) = {field, attribute.value(),
                                                                    file_.Where(element)};
        }
    }

    const XmlFile& file_;
    TemplateLibrary& library_;
};

ObjectNode ReadFile(std::string_view path, TemplateLibrary& library) {
    const XmlFile file(std::string(path) + ".xml");
    const std::string_view kind = file.Root().name();
    if (kind != "Object" && kind != "Scene") file.Fail(file.Root(), "the root must be <Object> or <Scene>");
    ObjectNode node = Reader(file, library).ReadObject(file.Root());
    // Runs after the read, so it also replaces a name that came from the root's "use". "ui/Button"
    // gives "Button"; without a slash npos + 1 is 0 and the whole path is the name.
    if (!file.Root().attribute("name")) node.name = path.substr(path.rfind('/') + 1);
    return node;
}

}  // namespace

bool TemplateLibrary::Exists(std::string_view path) {
    if (exists_.contains(path)) return true;
    // Only a hit is remembered, so a missing resource is looked up again each time. The emplace
    // inserts, as contains has just failed, so second is true.
    return Service<platform::Resources>().Exists(std::string(path) + ".xml") && exists_.emplace(path).second;
}

const ObjectNode& TemplateLibrary::Get(std::string_view path) {
    if (const auto known = nodes_.find(path); known != nodes_.end()) return known->second;
    // reading_ is the chain of paths now being read. If a uses b and b uses a, the second Get of a
    // finds it here, because nodes_ receives a tree only when it is complete.
    if (std::ranges::count(reading_, path) > 0) throw DataError(fmt::format("{} uses itself", path));
    reading_.emplace_back(path);
    try {
        ObjectNode node = ReadFile(path, *this);
        reading_.pop_back();
        return nodes_.emplace(path, std::move(node)).first->second;
    } catch (const DataError&) {
        // Restores the chain for the caller and stores nothing, so a later Get reads the file
        // again.
        reading_.pop_back();
        throw;
    }
}

}  // namespace tumbra
