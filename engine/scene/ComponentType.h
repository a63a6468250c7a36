#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace tumbra {

class Describer;
class FieldContext;
class Twins;

/// What the engine knows of one component class: how to make one, its fields and its messages.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    struct Field {
        std::string_view name;
        std::function<void(Component&, std::string_view text, const FieldContext&)> parse;
        std::function<void(Component& from, Component& to, const Twins&)> copy;
    };

    struct Message {
        std::string_view name;
        const std::type_info* argument;  ///< `void` for a message without one.
        std::function<void(Component&, const std::any&)> deliver;
    };

    ComponentType(const std::type_info& type, Factory create, void (*describe)(Describer&));

    /// The type that templates know by this name, or null.
    static const ComponentType* Named(std::string_view name);
    static bool Register(std::string_view name, const ComponentType& (*type)());

    const std::string& Name() const { return name_; }
    std::unique_ptr<Component> Create() const { return create_(); }
    const std::vector<Field>& Fields() const { return fields_; }
    const Field* FindField(std::string_view name) const;
    const Message* FindMessage(std::string_view name) const;

private:
    friend class Describer;

    std::string name_;
    Factory create_;
    std::vector<Field> fields_;
    std::vector<Message> messages_;
};

/// A class's name as it is written in the code, without the project's namespace.
std::string ClassName(const std::type_info& type);

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type(
        typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &T::Describe);
    return type;
}

}  // namespace tumbra
