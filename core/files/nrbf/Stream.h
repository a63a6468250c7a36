#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/nrbf/Value.h"

namespace tumbra::nrbf {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from streams as they are");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class ArrayShape : std::uint8_t { Single = 0, Rectangular = 2 };

/// The last tick of the year 9999.
inline constexpr DateTime kLatestDate{TimeSpan(3'155'378'975'999'999'999)};

/// A whole stream with `root`, an instance, as its one object graph.
std::string Write(const Value& root);

/// The root of a stream, whose member names point into `bytes`. The bytes may be anything: what is not a
/// sound stream of modest size throws `FormatError`.
Value Read(std::string_view bytes);

}  // namespace tumbra::nrbf
