/*
 * Turns a tree of values into the bytes of one stream. `Write` queues the root and then empties
 * the queue, while writing an object's values may queue further objects behind it. An object gets
 * its id when it is queued, so a reference to it can be written before its record. Objects, texts
 * and libraries draw their ids from one counter. The queue and the maps point into the caller's
 * tree, which must stay unchanged until the call returns.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "core/files/nrbf/Stream.h"

namespace tumbra::nrbf {
namespace {

/// Writes breadth first: texts and value types stand inside their holder, and every other object follows it
/// as a record of its own.
class Writer {
public:
    std::string Write(const Value& root) && {
        constexpr std::int32_t kNoHeader = -1;
        constexpr std::int32_t kMajorVersion = 1;
        constexpr std::int32_t kMinorVersion = 0;
        // `Put` writes as many bytes as an argument's type has, so the types matter here: one byte
        // for the record type and four for each of the other numbers, 17 in all. The root gets id
        // 1.
        Put(RecordType::SerializedStreamHeader, Postpone(root), kNoHeader, kMajorVersion, kMinorVersion);
        for (; !waiting_.empty(); waiting_.pop_front()) {
            const auto [id, object] = waiting_.front();
            if (const auto* array = std::get_if<Array>(&object->data)) {
                PutArray(id, *array);
            } else {
                // A root that is neither an array nor an instance ends here with a `FormatError`.
                PutInstance(id, object->As<Instance>());
            }
        }
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    template <class... Numbers>
    void Put(Numbers... numbers) {
        // NOLINTNEXTLINE(*-reinterpret-cast): the file holds the numbers' bytes as they lie in memory.
        (bytes_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    /// The length comes first, seven bits to a byte.
    void PutText(std::string_view text) {
        // All bytes but the last have their top bit set. A length of 300 gives 0xAC, its low seven
        // bits 0x2C with the mark, and then 0x02. An empty text is a single zero byte.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            Put(static_cast<std::uint8_t>(length | 0x80));
        }
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    std::int32_t Postpone(const Value& object) {
        waiting_.emplace_back(nextId_, &object);
        return nextId_++;
    }

    /// A library's record precedes the first record that names it.
    void DeclareLibrary(const Type& type) {
        if (type.kind != TypeKind::Class || libraries_.contains(type.library)) return;
        libraries_[type.library] = nextId_;
        Put(RecordType::BinaryLibrary, nextId_++);
        PutText(type.library);
    }

    void PutTypeDetails(const Type& type) {
        // The tests are not exclusive: a `Class` writes its name and then its library's id. The
        // lookup with `at` needs an earlier `DeclareLibrary` for the type.
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Put(type.primitive);
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) PutText(type.name);
        if (type.kind == TypeKind::Class) Put(libraries_.at(type.library));
    }

    void PutClass(std::int32_t id, const Instance& instance) {
        std::vector<Type> memberTypes;
        memberTypes.reserve(instance.values.size());
        // The libraries of the class and of its members must all be out before the class record
        // starts, since a library is a record of its own and cannot stand in the middle of
        // another.
        DeclareLibrary(instance.type);
        for (const Value& value : instance.values) {
            DeclareLibrary(memberTypes.emplace_back(TypeOf(value)));
        }

        const bool isSystem = instance.type.kind == TypeKind::SystemClass;
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(instance.type.name);
        PutCount(instance.names.size());
        for (const std::string_view name : instance.names)
            PutText(name);
        // The kinds of all members come first and their details after them, so the two loops
        // cannot be merged.
        for (const Type& type : memberTypes)
            Put(type.kind);
        for (const Type& type : memberTypes)
            PutTypeDetails(type);
        if (!isSystem) Put(libraries_.at(instance.type.library));
    }

    /// Only the first instance of a class describes it.
    void PutInstance(std::int32_t id, const Instance& instance) {
        // A later instance names the first one's id and repeats neither member names nor types.
        // Instances with the same type name must therefore have the same members, in the same
        // order and of the same types. The first id is negative if that instance was a value type.
        const auto [first, isFirst] = classes_.try_emplace(instance.type.name, id);
        if (isFirst) {
            PutClass(id, instance);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        PutValues(instance.values);
    }

    void PutArray(std::int32_t id, const Array& array) {
        const bool isFlat = array.lengths.size() == 1;
        // The items of a flat primitive array follow without any type record. All other arrays
        // spell out their shape, lengths and item type, so a grid of 2 by 3 writes the rank 2,
        // then 2 and 3.
        if (isFlat && array.itemType.kind == TypeKind::Primitive) {
            Put(RecordType::ArraySinglePrimitive, id, array.lengths.front(), array.itemType.primitive);
        } else {
            DeclareLibrary(array.itemType);
            Put(RecordType::BinaryArray, id, isFlat ? ArrayShape::Single : ArrayShape::Rectangular);
            PutCount(array.lengths.size());
            for (const std::int32_t length : array.lengths)
                Put(length);
            Put(array.itemType.kind);
            PutTypeDetails(array.itemType);
        }
        PutValues(array.items);
    }

    void PutValues(const std::vector<Value>& values) {
        for (const Value& value : values) {
            // The overloads get the whole `Value` as well, because `Postpone` queues its address.
            std::visit([&](const auto& content) { PutValue(content, value); }, value.data);
        }
    }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void PutValue(Number number, const Value&) { Put(number); }

    void PutValue(DateTime date, const Value&) {
        // A date outside the range is written as the nearer end of it.
        Put(std::clamp(date, DateTime(), kLatestDate).time_since_epoch().count());
    }

    void PutValue(const Null&, const Value&) { Put(RecordType::ObjectNull); }

    void PutValue(const std::string& text, const Value&) {
        // The id is used up but not remembered, so equal texts are written in full again.
        Put(RecordType::BinaryObjectString, nextId_++);
        PutText(text);
    }

    void PutValue(Reference reference, const Value&) { Put(RecordType::MemberReference, reference.id); }

    void PutValue(const Array&, const Value& value) { PutValue(Reference{Postpone(value)}, value); }

    // A value type's record is written on the spot, between its holder's values, and may nest
    // further. Anything else leaves a reference here and goes to the end of the queue.
    void PutValue(const Instance& instance, const Value& value) {
        if (instance.isValueType) {
            // Negative ids mark what nothing refers to.
            PutInstance(-nextId_++, instance);
        } else {
            PutValue(Reference{Postpone(value)}, value);
        }
    }

    std::string bytes_;
    std::int32_t nextId_ = 1;
    std::deque<std::pair<std::int32_t, const Value*>> waiting_;
    std::map<std::string_view, std::int32_t> libraries_;
    std::map<std::string_view, std::int32_t> classes_;
};

}  // namespace

std::string Write(const Value& root) {
    return Writer().Write(root);
}

}  // namespace tumbra::nrbf
