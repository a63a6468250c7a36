// The reader trusts nothing in a stream:
//  - every read is checked against the end of the bytes;
//  - whatever it builds is paid for from one budget, so neither a huge count nor objects that refer to each
//    other many times can cost much memory or time;
//  - nesting is bounded, which also ends cycles of references;
//  - a class name is only ever text to compare.

#include <cstring>
#include <map>

#include "core/files/nrbf/Stream.h"

namespace tumbra::nrbf {
namespace {

// 16,777,216 bytes, shared by reading and resolving. The charges are estimates made from counts
// and sizes, not measured memory.
constexpr std::size_t kBudgetInBytes = 16 << 20;
// Applies separately to objects written inside one another and to chains of references.
constexpr int kDeepestNesting = 16;
constexpr std::size_t kHighestRank = 2;

void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

// Works in two passes over one stream. The first stores each object under its id, with nested
// objects replaced by references; the second starts at the root and puts copies in place of the
// references. An instance is used for a single `Read`, since the position and the budget move on
// and are not reset. Member names remain views of the input, so the bytes must outlive the
// returned tree.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    Value Read() {
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "the header is missing");
        // The header gives the root's id before any object has been read, so it can be looked up
        // only after the loop.
        const Reference root{Take<std::int32_t>()};
        Take<std::int32_t>();
        // The `&&` fixes the order of the two reads: first the major version, which must be 1,
        // then the minor, which must be 0.
        Require(Take<std::int32_t>() == 1 && Take<std::int32_t>() == 0, "unknown format version");
        for (RecordType record = TakeRecordType(); record != RecordType::MessageEnd;
             record = TakeRecordType()) {
            TakeObject(record, 0);
        }
        Value tree{root};
        Resolve(tree, 0);
        return tree;
    }

private:
    struct Class {
        Type type;
        std::vector<std::string_view> memberNames;
        std::vector<Type> memberTypes;
    };

    void Spend(std::size_t count, std::size_t bytesEach) {
        // Dividing the budget avoids a product that could overflow. With 16 bytes each and the
        // full budget, 1,048,576 items pass and one more is refused.
        Require(count <= budget_ / bytesEach, "the stream holds too much");
        budget_ -= count * bytesEach;
    }

    std::string_view TakeBytes(std::size_t count) {
        Require(count <= rest_.size(), "the stream ends too early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class Number>
    Number Take() {
        Number number;
        // Numbers in the stream are not aligned, hence the copy. The format is little-endian and
        // the bytes are not swapped, so this relies on a little-endian machine. An enumeration
        // read this way can hold a value that it does not define, which callers have to check.
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    std::size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        Require(count >= 0, "a count is negative");
        return static_cast<std::size_t>(count);
    }

    std::string_view TakeText() {
        std::size_t length = 0;
        for (int shift = 0; shift < 28; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            // Seven bits come from each byte, lowest first, and a set top bit says that another
            // follows: 0xAC 0x02 gives 44 + 256 = 300. Four bytes reach 268,435,455, already far
            // above the budget, so a fifth is not read.
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) {
                Spend(length, 1);
                return TakeBytes(length);
            }
        }
        throw FormatError("a text is too long");
    }

    /// The type of the next record that is not a library's.
    RecordType TakeRecordType() {
        auto record = Take<RecordType>();
        for (; record == RecordType::BinaryLibrary; record = Take<RecordType>()) {
            // Library records build no object but make the map grow, so they are paid for too.
            Spend(1, sizeof(Value));
            const auto id = Take<std::int32_t>();
            libraries_[id] = TakeText();
        }
        return record;
    }

    std::string_view TakeLibrary() {
        const auto found = libraries_.find(Take<std::int32_t>());
        Require(found != libraries_.end(), "unknown library");
        return found->second;
    }

    void TakeTypeDetails(Type& type) {
        // The kind was copied raw from the stream, so it is checked before anything depends on it.
        // What follows it varies: a primitive code, a class name, a class name with a library id,
        // or nothing.
        Require(type.kind <= TypeKind::PrimitiveArray, "unknown kind of type");
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray)
            type.primitive = Take<Primitive>();
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) type.name = TakeText();
        if (type.kind == TypeKind::Class) type.library = TakeLibrary();
    }

    DateTime TakeDate() {
        // The top two bits tell the time zone, which the game's dates do not have.
        constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
        // The mask also clears the sign, so the ticks cannot be negative and an upper limit is
        // enough.
        const DateTime date{TimeSpan(Take<std::int64_t>() & kTickBits)};
        Require(date <= kLatestDate, "a date is out of range");
        return date;
    }

    Value TakePrimitive(Primitive primitive) {
        switch (primitive) {
            case Primitive::Boolean:
                return {Take<std::uint8_t>() != 0};
            case Primitive::Double:
                return {Take<double>()};
            case Primitive::Int32:
                return {Take<std::int32_t>()};
            case Primitive::DateTime:
                return {TakeDate()};
        }
        throw FormatError("unknown primitive type");
    }

    /// Appends the next value to a list of `total`, or several where one record stands for a run of nulls.
    void TakeValues(const Type& type, std::vector<Value>& values, std::size_t total, int depth) {
        // Primitive values stand in the stream without a record type in front, so looking for one
        // would eat their first byte.
        if (type.kind == TypeKind::Primitive) return values.push_back(TakePrimitive(type.primitive));

        std::size_t nulls = 1;
        switch (const RecordType record = TakeRecordType()) {
            case RecordType::ObjectNull:
                break;
            case RecordType::ObjectNullMultiple256:
                nulls = Take<std::uint8_t>();
                break;
            case RecordType::ObjectNullMultiple:
                nulls = TakeCount();
                break;
            case RecordType::MemberReference:
                return values.push_back({Reference{Take<std::int32_t>()}});
            default:
                // The nested object goes into `objects_`, and only a reference to it is kept here
                // until `Resolve` runs.
                return values.push_back({TakeObject(record, depth + 1)});
        }
        // Callers come here only while the list is shorter than `total`, so the subtraction cannot
        // wrap. With 7 of 10 values present, a run of 3 fits and a run of 4 is refused.
        Require(nulls <= total - values.size(), "a run of nulls is too long");
        values.resize(values.size() + nulls);
    }

    const Class& TakeClass(std::int32_t id, TypeKind kind) {
        Class layout{.type = {.kind = kind, .name = std::string(TakeText())}};
        const std::size_t count = TakeCount();
        // Each member takes at least one byte, so a larger count must be false. This is settled
        // before the vectors are resized.
        Require(count <= rest_.size(), "a class has more members than the stream has bytes");
        Spend(count, sizeof(Type));
        layout.memberNames.resize(count);
        layout.memberTypes.resize(count);
        for (std::string_view& name : layout.memberNames)
            name = TakeText();
        // The format lists the kinds of all members first and their details afterwards, so these
        // two loops cannot be merged.
        for (Type& type : layout.memberTypes)
            type.kind = Take<TypeKind>();
        for (Type& type : layout.memberTypes)
            TakeTypeDetails(type);
        if (kind == TypeKind::Class) layout.type.library = TakeLibrary();
        // The class is registered before its members are read, so objects nested in it can already
        // name it. Reading them may add more classes while the caller still holds this reference,
        // which stays valid because a map does not move its elements.
        return classes_.try_emplace(id, std::move(layout)).first->second;
    }

    const Class& TakeKnownClass() {
        const auto found = classes_.find(Take<std::int32_t>());
        Require(found != classes_.end(), "unknown class");
        return found->second;
    }

    Instance TakeInstance(const Class& layout, int depth) {
        const std::size_t count = layout.memberTypes.size();
        Spend(count, sizeof(Value));
        // Each instance copies the type's name, so many small objects of a class with a long name
        // would otherwise cost more than is counted.
        Spend(layout.type.name.size(), 1);
        Instance instance{.type = layout.type, .names = layout.memberNames};
        // One call may fill several slots with nulls, so the loop goes by the number of values,
        // and the type is that of the first slot still empty.
        while (instance.values.size() < count) {
            TakeValues(layout.memberTypes[instance.values.size()], instance.values, count, depth);
        }
        return instance;
    }

    std::vector<int> TakeLengths(std::size_t rank) {
        Require(rank >= 1 && rank <= kHighestRank, "an array has an unusable rank");
        std::vector<int> lengths(rank);
        for (int& length : lengths)
            length = static_cast<int>(TakeCount());
        return lengths;
    }

    Array TakeArray(RecordType record, int depth) {
        Array array;
        if (record == RecordType::ArraySinglePrimitive) {
            array.lengths = TakeLengths(1);
            array.itemType.kind = TypeKind::Primitive;
        } else {
            // The shapes after `Rectangular` carry lower bounds, which are not read here.
            Require(Take<ArrayShape>() <= ArrayShape::Rectangular, "an array does not start at 0");
            array.lengths = TakeLengths(TakeCount());
            array.itemType.kind = Take<TypeKind>();
        }
        TakeTypeDetails(array.itemType);

        std::size_t count = 1;
        for (const int length : array.lengths) {
            // Checking by division keeps the product within the budget without overflow: lengths 3
            // and 4 give 12 items in one flat run. A length of 0 makes the count 0 and spares the
            // division.
            Require(length == 0 || count <= kBudgetInBytes / static_cast<std::size_t>(length),
                    "an array is too large");
            count *= static_cast<std::size_t>(length);
        }
        Spend(count, sizeof(Value));
        while (array.items.size() < count) {
            TakeValues(array.itemType, array.items, count, depth);
        }
        return array;
    }

    Value TakeContent(RecordType record, std::int32_t id, int depth) {
        switch (record) {
            case RecordType::BinaryObjectString:
                return {std::string(TakeText())};
            case RecordType::ClassWithId:
                return {TakeInstance(TakeKnownClass(), depth)};
            case RecordType::SystemClassWithMembersAndTypes:
                return {TakeInstance(TakeClass(id, TypeKind::SystemClass), depth)};
            case RecordType::ClassWithMembersAndTypes:
                return {TakeInstance(TakeClass(id, TypeKind::Class), depth)};
            case RecordType::ArraySinglePrimitive:
            case RecordType::BinaryArray:
                return {TakeArray(record, depth)};
            default:
                throw FormatError("unexpected record");
        }
    }

    Reference TakeObject(RecordType record, int depth) {
        Require(depth <= kDeepestNesting, "objects are nested too deeply");
        Spend(1, sizeof(Value));
        const auto id = Take<std::int32_t>();
        // The content is read before the insertion, so nested objects are stored ahead of the one
        // that holds them, and an object appears in the map only when complete. A nested object
        // that reuses the outer id is caught as well.
        Require(objects_.try_emplace(id, TakeContent(record, id, depth)).second, "two objects share an id");
        return {id};
    }

    /// Replaces a reference by a copy of its object, and so on downwards.
    void Resolve(Value& value, int depth) {
        const auto* reference = std::get_if<Reference>(&value.data);
        if (!reference) return;
        Require(depth <= kDeepestNesting, "references are nested too deeply");
        const auto found = objects_.find(reference->id);
        Require(found != objects_.end(), "a reference leads nowhere");
        // A copy, because several references may lead to the same object. The assignment destroys
        // the reference that `reference` points at, so the lookup has to come first.
        value = found->second;

        if (auto* instance = std::get_if<Instance>(&value.data)) {
            ResolveAll(instance->type, instance->values, depth);
        } else if (auto* array = std::get_if<Array>(&value.data)) {
            ResolveAll(array->itemType, array->items, depth);
        } else {
            // `TakeContent` yields only strings, instances and arrays, so what is left here is a
            // string.
            Spend(value.As<std::string>().size(), 1);
        }
    }

    void ResolveAll(const Type& type, std::vector<Value>& values, int depth) {
        Spend(type.name.size(), 1);
        // Charged for each copy, not for each object. If 16 levels each refer twice to the next,
        // the last one is copied 65,536 times, and all of that counts against the budget.
        Spend(values.size(), sizeof(Value));
        for (Value& value : values)
            Resolve(value, depth + 1);
    }

    std::string_view rest_;
    std::size_t budget_ = kBudgetInBytes;
    std::map<std::int32_t, std::string_view> libraries_;
    std::map<std::int32_t, Class> classes_;
    // Contents keep their references even while the tree is resolved, since only the copies are
    // changed.
    std::map<std::int32_t, Value> objects_;
};

}  // namespace

Value Read(std::string_view bytes) {
    // A new reader for each call gives each stream its own ids and a full budget.
    return Reader(bytes).Read();
}

}  // namespace tumbra::nrbf
