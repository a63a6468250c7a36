/*
 * Builds and unpacks the value trees that stand for .NET enumerations, lists, queues and
 * dictionaries, using the field names that those classes have when serialized. The `Make`
 * functions take ownership of the items and wrap them in storage with exactly one slot for each.
 * The reading functions also accept storage with spare slots, check the counts against it, and
 * return views or pointers, so the value passed in must stay alive and unchanged while these are
 * in use.
 */
#include "core/files/nrbf/Collections.h"

#include <fmt/core.h>

namespace tumbra::nrbf {
namespace {

constexpr std::string_view kQueueLibrary =
    "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The number after the backquote counts the type parameters: "List`1" with the argument X gives
// "System.Collections.Generic.List`1[X]".
Type GenericType(std::string_view name, std::string_view arguments) {
    return {.kind = TypeKind::SystemClass,
            .name = fmt::format("System.Collections.Generic.{}[{}]", name, arguments)};
}

std::int32_t CountOf(const auto& items) {
    return static_cast<std::int32_t>(items.size());
}

Value MakeArray(const Type& item, std::vector<Value> items) {
    // Braces evaluate from left to right, so the length is taken before the items are moved away.
    return {Array{item, {CountOf(items)}, std::move(items)}};
}

const std::vector<Value>& Storage(const Instance& collection, std::string_view member) {
    return collection.Member(member).As<Array>().items;
}

/// A member that counts or points at slots of a collection's storage.
std::size_t SlotNumber(const Instance& collection, std::string_view member, std::size_t slots) {
    const auto number = collection.Member(member).As<std::int32_t>();
    // A number equal to the slot count is allowed, since a full list of 4 items has `_size` 4 in 4
    // slots.
    if (number < 0 || static_cast<std::size_t>(number) > slots)
        throw FormatError("a collection exceeds its storage");
    return static_cast<std::size_t>(number);
}

}  // namespace

Type ListType(const Type& item) {
    return GenericType("List`1", QualifiedName(item));
}

Type NullableType(const Type& content) {
    return {.kind = TypeKind::SystemClass,
            .name = fmt::format("System.Nullable`1[{}]", QualifiedName(content))};
}

Value MakeEnum(Type type, std::int32_t number) {
    Instance member{.type = std::move(type), .isValueType = true};
    member.Add("value__", {number});
    return {std::move(member)};
}

Value MakeList(const Type& item, std::vector<Value> items) {
    // Taken first, because `items` is moved from before the size is stored.
    const std::int32_t size = CountOf(items);
    Instance list{ListType(item)};
    list.Add("_items", MakeArray(item, std::move(items)));
    list.Add("_size", {size});
    list.Add("_version", {size});
    return {std::move(list)};
}

Value MakeQueue(const Type& item, std::vector<Value> items) {
    const std::int32_t size = CountOf(items);
    Instance queue{GenericType("Queue`1", QualifiedName(item))};
    // `GenericType` describes a class of the core library. `Queue` lives in another assembly, so
    // its type has to be of the kind that carries a library name.
    queue.type.kind = TypeKind::Class;
    queue.type.library = kQueueLibrary;
    queue.Add("_array", MakeArray(item, std::move(items)));
    queue.Add("_head", {0});
    // The storage is a ring, and a full one ends where it begins.
    queue.Add("_tail", {0});
    queue.Add("_size", {size});
    queue.Add("_version", {size});
    return {std::move(queue)};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the loop moves the keys and values out of the entries.
Value MakeDictionary(const Type& content, std::vector<std::pair<std::string, Value>> entries) {
    const std::string keyName = QualifiedName({.kind = TypeKind::String});
    const std::string arguments = keyName + ',' + QualifiedName(content);
    const Type pairType = GenericType("KeyValuePair`2", arguments);
    std::vector<Value> pairs;
    for (auto& [key, value] : entries) {
        Instance pair{.type = pairType, .isValueType = true};
        pair.Add("key", {std::move(key)});
        pair.Add("value", std::move(value));
        pairs.push_back({std::move(pair)});
    }

    Instance dictionary{GenericType("Dictionary`2", arguments)};
    dictionary.Add("Version", {CountOf(pairs)});
    dictionary.Add("Comparer", {Instance{GenericType("GenericEqualityComparer`1", keyName)}});
    // Even an empty dictionary gets 3 here, and 5 entries give 13. Zero would make
    // `DictionaryEntries` take it for one without storage. The counts have to be read before the
    // next statement moves `pairs`.
    dictionary.Add("HashSize", {2 * CountOf(pairs) + 3});
    dictionary.Add("KeyValuePairs", MakeArray(pairType, std::move(pairs)));
    return {std::move(dictionary)};
}

std::int32_t EnumNumber(const Value& member) {
    return member.As<Instance>().Member("value__").As<std::int32_t>();
}

std::span<const Value> ListItems(const Value& list) {
    const auto& instance = list.As<Instance>();
    const std::span slots = Storage(instance, "_items");
    // Slots past `_size` are spare capacity: with 3 items in 4 slots, the last slot is cut off.
    return slots.first(SlotNumber(instance, "_size", slots.size()));
}

std::vector<const Value*> QueueItems(const Value& queue) {
    const auto& instance = queue.As<Instance>();
    const auto& slots = Storage(instance, "_array");
    const std::size_t head = SlotNumber(instance, "_head", slots.size());
    std::vector<const Value*> items(SlotNumber(instance, "_size", slots.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The ring wraps: with 4 slots, head 3 and size 2, the items are slots 3 and 0. Empty
        // storage forces the size to 0, so the loop does not run and nothing is divided by zero.
        items[i] = &slots[(head + i) % slots.size()];
    }
    return items;
}

std::vector<std::pair<std::string_view, const Value*>> DictionaryEntries(const Value& dictionary) {
    const auto& instance = dictionary.As<Instance>();
    std::vector<std::pair<std::string_view, const Value*>> entries;
    // A dictionary that never held anything has no storage at all.
    if (instance.Member("HashSize").As<std::int32_t>() == 0) return entries;
    for (const Value& slot : Storage(instance, "KeyValuePairs")) {
        const auto& pair = slot.As<Instance>();
        // Both halves of the entry refer to the dictionary's own key and value, without a copy.
        entries.emplace_back(pair.Member("key").As<std::string>(), &pair.Member("value"));
    }
    return entries;
}

}  // namespace tumbra::nrbf
