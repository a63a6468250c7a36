#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/DateTime.h"

/// The binary object format of [MS-NRBF], as far as the game's files need it.
namespace tumbra::nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TypeKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, DateTime = 13 };

/// The declared type of a member or of an array's items.
struct Type {
    TypeKind kind = TypeKind::Object;
    /// Of a primitive or an array of them.
    Primitive primitive = Primitive::Int32;
    /// Of a class.
    std::string name;
    /// Of a class of the kind `Class`.
    std::string_view library;
};

struct Value;

struct Null {
    Type type;
};

struct Instance {
    Type type;
    /// A structure or an enumeration stands inside its holder; any other instance is referred to.
    bool isValueType = false;
    /// The members, as two parallel lists.
    std::vector<std::string_view> names;
    std::vector<Value> values;

    void Add(std::string_view name, Value value);
    /// Throws `FormatError` when there is no such member.
    const Value& Member(std::string_view name) const;
};

struct Array {
    Type itemType;
    /// One for each dimension.
    std::vector<int> lengths;
    /// Row by row.
    std::vector<Value> items;
};

/// Stands for an object while a stream is being read; a finished tree has none.
struct Reference {
    std::int32_t id = 0;
};

/// An object graph as a tree of inert data.
struct Value {
    std::variant<Null, bool, std::int32_t, double, DateTime, std::string, Instance, Array, Reference> data;

    bool IsNull() const { return std::holds_alternative<Null>(data); }

    template <class T>
    const T& As() const {
        if (const T* value = std::get_if<T>(&data)) return *value;
        throw FormatError("a value is of the wrong kind");
    }
};

Type PrimitiveType(Primitive primitive);
/// The type of an array of such items with that many dimensions.
Type ArrayType(const Type& item, std::size_t rank = 1);
Type TypeOf(const Value& value);
/// The name of a type with that of its library, as it stands in the name of a generic class.
std::string QualifiedName(const Type& type);

}  // namespace tumbra::nrbf
