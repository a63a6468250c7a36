#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "engine/data/Fields.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace tumbra {

/// Collects the fields and messages of a component class in its `Describe`. Names must be literals.
class Describer {
public:
    explicit Describer(ComponentType& type) : type_(type) {}

    /// A field that templates may set and that a copy of the object takes along.
    template <class C, class T>
    Describer& Field(std::string_view name, T C::*member) {
        return AddField(
            name,
            [member](Component& self, std::string_view text, const FieldContext& context) {
                ParseField(text, context, static_cast<C&>(self).*member);
            },
            [member](Component& from, Component& to, const Twins& twins) {
                static_cast<C&>(to).*member = CopyField(static_cast<C&>(from).*member, twins);
            });
    }

    /// A message or button handler without an argument. It ignores one that is sent along.
    template <class C, class Result>
    Describer& Message(std::string_view name, Result (C::*handler)()) {
        return AddMessage(name, typeid(void), [handler](Component& self, const std::any&) {
            (static_cast<C&>(self).*handler)();
        });
    }
    template <class C, class Result>
    Describer& Message(std::string_view name, Result (C::*handler)() const) {
        return AddMessage(name, typeid(void), [handler](Component& self, const std::any&) {
            (static_cast<C&>(self).*handler)();
        });
    }
    template <class Result>
    Describer& Message(std::string_view name, Result (*handler)()) {
        return AddMessage(name, typeid(void), [handler](Component&, const std::any&) { handler(); });
    }

    /// A message with one argument, which must be sent as exactly that type (a text as `std::string`).
    template <class C, class Result, class Argument>
    Describer& Message(std::string_view name, Result (C::*handler)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        return AddMessage(name, typeid(Value), [handler](Component& self, const std::any& argument) {
            (static_cast<C&>(self).*handler)(std::any_cast<const Value&>(argument));
        });
    }
    template <class C, class Result, class Argument>
    Describer& Message(std::string_view name, Result (C::*handler)(Argument) const) {
        using Value = std::remove_cvref_t<Argument>;
        return AddMessage(name, typeid(Value), [handler](Component& self, const std::any& argument) {
            (static_cast<C&>(self).*handler)(std::any_cast<const Value&>(argument));
        });
    }
    template <class Result, class Argument>
    Describer& Message(std::string_view name, Result (*handler)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        return AddMessage(name, typeid(Value), [handler](Component&, const std::any& argument) {
            handler(std::any_cast<const Value&>(argument));
        });
    }

private:
    Describer& AddField(std::string_view name, decltype(ComponentType::Field::parse) parse,
                        decltype(ComponentType::Field::copy) copy);
    Describer& AddMessage(std::string_view name, const std::type_info& argument,
                          decltype(ComponentType::Message::deliver) deliver);

    ComponentType& type_;
};

/// Lets templates use a component class by its name. Stands once, in the class's source file.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro can turn the class into its name.
#define TUMBRA_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ComponentType::Register(#Class, &TypeOf<Class>)

}  // namespace tumbra
