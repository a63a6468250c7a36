/*
 * Builds a tree of sleeping objects, from parsed nodes or from another tree, in two passes. The
 * first makes the objects with their components and notes each component in a list; the second
 * goes through that list and fills the fields. The fields have to wait, because one may refer to a
 * part of the tree that the first pass has yet to make.
 */
#include "engine/data/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/base/Registry.h"
#include "engine/scene/World.h"

namespace tumbra {
namespace {

Object& MakeObject(const std::string& name, const std::string& tag, const Layout& layout, float opacity) {
    Object& object = Single<World>().NewObject(name);
    if (!tag.empty()) object.SetTag(tag);
    object.SetLayout(layout);
    object.SetOpacity(opacity);
    return object;
}

}  // namespace

std::vector<Handle<Object>> TreeBuilder::Build(std::span<const ObjectNode> roots) {
    TreeBuilder builder;
    std::vector<Object*> made;
    for (const ObjectNode& root : roots) {
        made.push_back(&builder.Make(root));
    }
    // The handles are ready before binding, so that a field that fails to parse takes the whole
    // tree with it. Bind turns each std::exception from a parser into the DataError that is caught
    // here.
    std::vector<Handle<Object>> handles(made.begin(), made.end());
    try {
        builder.Bind(made);
    } catch (const DataError&) {
        Single<World>().DestroyNow(handles);
        throw;
    }
    return handles;
}

Object& TreeBuilder::Make(const ObjectNode& node) {
    Object& object = MakeObject(node.name, node.tag, node.layout, node.opacity);
    object.active_ = node.active;
    for (const ComponentNode& component : node.components) {
        // This points into the caller's nodes, which outlast the builder, as it lives only within
        // Build.
        unbound_.emplace_back(&component, &object.Attach(*component.type));
    }
    for (const ObjectNode& child : node.children) {
        Single<World>().Adopt(Make(child), &object);
    }
    return object;
}

void TreeBuilder::Bind(const std::vector<Object*>& roots) const {
    for (const auto& [node, component] : unbound_) {
        const FieldContext context(component->Owner(), roots);
        for (const FieldNode& field : node->fields) {
            try {
                field.field->parse(*component, field.text, context);
            } catch (const std::exception& error) {
                throw DataError(fmt::format("{}: {}.{}: {}", field.where, node->type->Name(),
                                            field.field->name, error.what()));
            }
        }
    }
}

Object& TreeBuilder::Copy(const Object& original) {
    TreeBuilder builder;
    Object& copy = builder.MakeTwin(original);
    // By now twins_ knows the whole tree, so a field that refers to a later sibling can be led to
    // its copy.
    for (const auto& [from, to] : builder.copied_) {
        for (const ComponentType::Field& field : from->Type().Fields()) {
            field.copy(*from, *to, builder.twins_);
        }
    }
    return copy;
}

// Only the recursion adopts a copy, so the topmost one is left without a parent.
Object& TreeBuilder::MakeTwin(const Object& original) {
    Object& copy = MakeObject(original.Name(), original.Tag(), original.GetLayout(), original.Opacity());
    copy.active_ = original.active_;
    twins_.Add(original, copy);
    for (const auto& component : original.Components()) {
        Component& twin = copy.Attach(component->Type());
        twins_.Add(*component, twin);
        copied_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.Children()) {
        Single<World>().Adopt(MakeTwin(*child), &copy);
    }
    return copy;
}

}  // namespace tumbra
