/*
 * Works out which stream type a value has and spells the names of types. `TypeOf` picks the answer
 * by the alternative the value holds, and arrays go on to `ArrayType`, which builds the array's
 * name from that of its items. `Instance` keeps its members in the order in which they were added.
 */
#include "core/files/nrbf/Value.h"

#include <algorithm>

#include <fmt/core.h>

namespace tumbra::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string PrimitiveName(Primitive primitive) {
    switch (primitive) {
        case Primitive::Boolean:
            return "System.Boolean";
        case Primitive::Double:
            return "System.Double";
        case Primitive::Int32:
            return "System.Int32";
        case Primitive::DateTime:
            return "System.DateTime";
    }
    throw FormatError("unknown primitive type");
}

std::string PlainName(const Type& type) {
    if (type.kind == TypeKind::Primitive) return PrimitiveName(type.primitive);
    if (type.kind == TypeKind::String) return "System.String";
    return type.name;
}

struct TypeFinder {
    // A null has no content to tell its type by, so it carries the declared one.
    Type operator()(const Null& null) const { return null.type; }
    Type operator()(bool) const { return PrimitiveType(Primitive::Boolean); }
    Type operator()(std::int32_t) const { return PrimitiveType(Primitive::Int32); }
    Type operator()(double) const { return PrimitiveType(Primitive::Double); }
    Type operator()(DateTime) const { return PrimitiveType(Primitive::DateTime); }
    Type operator()(const std::string&) const { return {.kind = TypeKind::String}; }
    Type operator()(const Instance& instance) const { return instance.type; }
    Type operator()(const Array& array) const { return ArrayType(array.itemType, array.lengths.size()); }
    Type operator()(Reference) const { return {}; }
};

}  // namespace

void Instance::Add(std::string_view name, Value value) {
    names.push_back(name);
    values.push_back(std::move(value));
}

const Value& Instance::Member(std::string_view name) const {
    // The position found in `names` serves as the index into `values`, so both lists must grow
    // together, as `Add` sees to. Of two equal names the first wins.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw FormatError(fmt::format("the member {} is missing", name));
    return values.at(static_cast<std::size_t>(found - names.begin()));
}

Type PrimitiveType(Primitive primitive) {
    return {.kind = TypeKind::Primitive, .primitive = primitive};
}

// The rank must be at least 1, as the name gets one comma fewer. `Int32` items of rank 1 give a
// nameless `PrimitiveArray`, but of rank 2 the system class "System.Int32[,]". An array of a
// library's class belongs to that same library.
Type ArrayType(const Type& item, std::size_t rank) {
    if (rank == 1 && item.kind == TypeKind::Primitive) {
        return {.kind = TypeKind::PrimitiveArray, .primitive = item.primitive};
    }
    return {.kind = item.kind == TypeKind::Class ? TypeKind::Class : TypeKind::SystemClass,
            .name = fmt::format("{}[{}]", PlainName(item), std::string(rank - 1, ',')),
            .library = item.library};
}

Type TypeOf(const Value& value) {
    return std::visit(TypeFinder(), value.data);
}

std::string QualifiedName(const Type& type) {
    return fmt::format("[{}, {}]", PlainName(type),
                       type.kind == TypeKind::Class ? type.library : kSystemLibrary);
}

}  // namespace tumbra::nrbf
