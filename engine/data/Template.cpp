/*
 * Makes live objects from templates or from other objects. A Template holds only a path: finding
 * one asks whether the resource exists, and the content is read when Root is called, so a
 * malformed file shows up there. Instantiate and Clone differ in where the tree comes from and
 * share the step that places it.
 */
#include "engine/data/Template.h"

#include <fmt/format.h>

#include "engine/base/Registry.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/data/TreeBuilder.h"
#include "engine/scene/World.h"

namespace tumbra {
namespace {

Object& Wake(Object& object, const Placement& placement) {
    World& world = Single<World>();
    // The parent comes first because the position is given in the world and must hold under the
    // new parent. Refresh comes last, since hooks are to run only once the root is placed.
    if (placement.parent) world.Adopt(object, placement.parent.Get());
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.active) TreeBuilder::SetActive(object, *placement.active);
    world.Refresh(object);
    return object;
}

}  // namespace

std::optional<Template> Template::Find(std::string_view path) {
    if (!Single<TemplateLibrary>().Exists(path)) return std::nullopt;
    Template found;
    found.path_ = path;
    return found;
}

Template Template::Load(std::string_view path) {
    std::optional<Template> found = Find(path);
    if (!found) throw DataError(fmt::format("there is no template \"{}\"", path));
    return std::move(*found);
}

const ObjectNode& Template::Root() const {
    if (path_.empty()) throw DataError("used a template that is not set");
    return Single<TemplateLibrary>().Get(path_);
}

const std::string& Template::Name() const {
    return Root().name;
}

Vec3 Template::LocalScale() const {
    return Root().layout.scale;
}

void ParseField(std::string_view text, const FieldContext&, Template& value) {
    // Empty text leaves the template unset, and Root throws if it is used.
    value = text.empty() ? Template() : Template::Load(text);
}

Object& Instantiate(const Template& source, const Placement& placement) {
    return Wake(*TreeBuilder::Build({&source.Root(), 1}).front(), placement);
}

Object& Clone(const Object& original, const Placement& placement) {
    return Wake(TreeBuilder::Copy(original), placement);
}

}  // namespace tumbra
