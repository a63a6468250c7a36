#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/files/nrbf/Value.h"

/// The forms that the format's standard serializer gives to enumerations and generic collections.
namespace tumbra::nrbf {

Type ListType(const Type& item);
Type NullableType(const Type& content);

Value MakeEnum(Type type, std::int32_t number);
Value MakeList(const Type& item, std::vector<Value> items);
Value MakeQueue(const Type& item, std::vector<Value> items);
Value MakeDictionary(const Type& content, std::vector<std::pair<std::string, Value>> entries);

// These throw `FormatError` for a value of another form. What they return points into it.

std::int32_t EnumNumber(const Value& member);
std::span<const Value> ListItems(const Value& list);
/// Oldest first.
std::vector<const Value*> QueueItems(const Value& queue);
std::vector<std::pair<std::string_view, const Value*>> DictionaryEntries(const Value& dictionary);

}  // namespace tumbra::nrbf
