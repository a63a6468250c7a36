/*
 * Keeps the table of component classes by name and builds each class's lists of fields and
 * messages. The table holds functions, not types: a type is built when its function is first
 * called, and its constructor then runs the class's `Describe` with a `Describer` that appends to
 * the lists.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "engine/base/Strings.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

/// Filled before `main` and never changed afterwards.
auto& TypesByName() {
    // Local to the function, so that it exists by the first registration, whichever source file's
    // statics are initialised first. The keys are views, so the names must outlive the map, as
    // literals do.
    static std::map<std::string_view, const ComponentType& (*)()> types;
    return types;
}

/// The last entry of that name, so that a derived class can replace one of its base's.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& entry) { return entry.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`; it returns null on failure, and
    // the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return ReplaceAll(name ? name.get() : type.name(), "tumbra::", "");
}

ComponentType::ComponentType(const std::type_info& type, Factory create, void (*describe)(Describer&))
    : name_(ClassName(type)), create_(create) {
    // The members are all constructed by now, which matters because the describer writes to
    // `fields_` and `messages_`.
    Describer describer(*this);
    describe(describer);
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : &found->second();
}

bool ComponentType::Register(std::string_view name, const ComponentType& (*type)()) {
    // A name already present keeps its first entry, and the result is then false.
    return TypesByName().emplace(name, type).second;
}

const ComponentType::Field* ComponentType::FindField(std::string_view name) const {
    return FindLast(fields_, name);
}

const ComponentType::Message* ComponentType::FindMessage(std::string_view name) const {
    return FindLast(messages_, name);
}

Describer& Describer::AddField(std::string_view name, decltype(ComponentType::Field::parse) parse,
                               decltype(ComponentType::Field::copy) copy) {
    type_.fields_.push_back({name, std::move(parse), std::move(copy)});
    return *this;
}

Describer& Describer::AddMessage(std::string_view name, const std::type_info& argument,
                                 decltype(ComponentType::Message::deliver) deliver) {
    // Keeping the address is enough, since what `typeid` refers to lasts until the program ends.
    type_.messages_.push_back({name, &argument, std::move(deliver)});
    return *this;
}

}  // namespace tumbra
