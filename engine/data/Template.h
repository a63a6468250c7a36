#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace tumbra {

class FieldContext;
class Object;
struct ObjectNode;

/// A tree of objects in a resource file, by its path without ".xml". The file is read on first use.
class Template {
public:
    Template() = default;

    /// Nothing when there is no such resource.
    static std::optional<Template> Find(std::string_view path);
    /// Throws `DataError` when there is no such resource.
    static Template Load(std::string_view path);

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const Template&) const = default;

    const std::string& Path() const { return path_; }
    /// Facts about the root object, without making one.
    const std::string& Name() const;
    Vec3 LocalScale() const;
    const ObjectNode& Root() const;

private:
    std::string path_;
};

void ParseField(std::string_view text, const FieldContext& context, Template& value);

/// Where and how a new object begins. What is left out stays as the template has it.
struct Placement {
    Handle<Object> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<bool> active;
};

/// Makes a template's objects. Their creation and enable hooks run inside the call, after the fields are
/// bound and the root is placed. The root keeps the template's name. Throws `DataError`.
Object& Instantiate(const Template& source, const Placement& placement = {});

/// Copies an object with its children, their components and the present values of their described fields.
/// References inside the tree lead to the copies.
Object& Clone(const Object& original, const Placement& placement = {});

}  // namespace tumbra
