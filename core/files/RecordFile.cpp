/*
 * Turns the profile, the boosters and the saved game into bytes and back, by way of a tree of
 * `nrbf::Value`. A `Codec` is picked for each C++ type at compile time, and the codecs of records
 * and collections call `Store` and `Load` for their parts, so one call walks the whole record.
 * Input that does not fit is refused with a `FormatError`. Boosters and games must also pass
 * `FindFlaw`, whereas a profile has its unknown looks reset.
 */
#include "core/files/RecordFile.h"

#include <fmt/core.h>

#include "core/files/RecordChecks.h"
#include "core/files/RecordMembers.h"
#include "core/files/nrbf/Collections.h"
#include "core/files/nrbf/Stream.h"
#include "engine/base/Strings.h"

namespace tumbra {
namespace {

using nrbf::FormatError;
using nrbf::Primitive;
using nrbf::Type;
using nrbf::Value;

// Goes into the stored type of every enum and record through `GameClassCodec`. Loading a record
// compares the class name alone, not this text.
constexpr std::string_view kGameLibrary = "Tumbra, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// How a C++ type is stored. `Store` and `Load` convert; `StoredType` serves items and absent values. What
/// `Load` makes is decided by that type alone, never by the file.
template <class T>
struct Codec;

// Deduces the type from the value. The codecs must call it as `tumbra::Store`, because inside them
// the plain name finds their own member. A type without a codec does not compile.
template <class T>
Value Store(const T& value) {
    return Codec<T>::Store(value);
}

template <class T>
T Load(const Value& value) {
    return Codec<T>::Load(value);
}

std::vector<Value> StoreEach(const auto& items) {
    std::vector<Value> values;
    values.reserve(std::size(items));
    for (const auto& item : items)
        values.push_back(Store(item));
    return values;
}

// The tag and the C++ type must agree: `StoredType` reports the tag, while the value itself is
// wrapped and read as `T`.
template <class T, Primitive kPrimitive>
struct PrimitiveCodec {
    static Type StoredType() { return nrbf::PrimitiveType(kPrimitive); }
    static Value Store(T value) { return {value}; }
    static T Load(const Value& value) { return value.As<T>(); }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, Primitive::Boolean> {};
template <>
struct Codec<int> : PrimitiveCodec<int, Primitive::Int32> {};
template <>
struct Codec<double> : PrimitiveCodec<double, Primitive::Double> {};
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, Primitive::DateTime> {};

template <>
struct Codec<std::string> {
    static Type StoredType() { return {.kind = nrbf::TypeKind::String}; }
    static Value Store(const std::string& text) { return {text}; }
    // A null loads as text too, so a record with an unset string can still be read, and the next
    // save stores a string in place of the null.
    static std::string Load(const Value& value) { return value.IsNull() ? "" : value.As<std::string>(); }
};

template <class T>
struct GameClassCodec {
    // Enums and records share this, so `kStoredName` must exist for both, and renaming one there
    // changes what is written.
    static Type StoredType() {
        return {.kind = nrbf::TypeKind::Class, .name = std::string(kStoredName<T>), .library = kGameLibrary};
    }
};

template <NamedEnum E>
struct Codec<E> : GameClassCodec<E> {
    static Value Store(E member) { return nrbf::MakeEnum(Codec::StoredType(), static_cast<int>(member)); }
    static E Load(const Value& value) {
        const auto member = static_cast<E>(nrbf::EnumNumber(value));
        // The cast accepts numbers that belong to no member, so one without a name is refused
        // before it can reach the game.
        if (NameOf(member).empty()) throw FormatError(fmt::format("a {} is out of range", kStoredName<E>));
        return member;
    }
};

template <StoredRecord Record>
struct Codec<Record> : GameClassCodec<Record> {
    static Value Store(const Record& record) {
        nrbf::Instance instance{Codec::StoredType()};
        // The same member list drives storing and loading, so a member added to it is written and
        // read under one name.
        VisitMembers<Record>(
            [&](std::string_view name, auto member) { instance.Add(name, tumbra::Store(record.*member)); });
        return {std::move(instance)};
    }
    static Record Load(const Value& value) {
        const auto& instance = value.As<nrbf::Instance>();
        // Compared before any member is read, so a file that holds another record is reported as
        // such.
        if (instance.type.name != kStoredName<Record>)
            throw FormatError(fmt::format("expected a {}", kStoredName<Record>));
        Record record;
        VisitMembers<Record>([&]<class T>(std::string_view name, T Record::*member) {
            // Members are looked up by name, so their order in the file does not matter.
            record.*member = tumbra::Load<T>(instance.Member(name));
        });
        return record;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value Store(const std::optional<T>& value) {
        if (value) return tumbra::Store(*value);
        // An absent value still carries its type into the file, and for an enum that type is
        // wrapped as nullable.
        const Type type = Codec<T>::StoredType();
        return {nrbf::Null{std::is_enum_v<T> ? nrbf::NullableType(type) : type}};
    }
    static std::optional<T> Load(const Value& value) {
        // Asked before the inner codec gets the value; an absent string would otherwise load as
        // text instead of as nothing.
        if (value.IsNull()) return std::nullopt;
        return tumbra::Load<T>(value);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    // Naming its own type lets a list be the item of another list or of a queue. Codecs without
    // `StoredType`, such as those of queues and maps, cannot be items.
    static Type StoredType() { return nrbf::ListType(Codec<T>::StoredType()); }
    static Value Store(const std::vector<T>& items) {
        // The item type is passed separately, so an empty list is still written with the right
        // one.
        return nrbf::MakeList(Codec<T>::StoredType(), StoreEach(items));
    }
    static std::vector<T> Load(const Value& list) {
        std::vector<T> items;
        for (const Value& item : nrbf::ListItems(list))
            items.push_back(tumbra::Load<T>(item));
        return items;
    }
};

template <class T>
struct Codec<std::deque<T>> {
    static Value Store(const std::deque<T>& items) {
        return nrbf::MakeQueue(Codec<T>::StoredType(), StoreEach(items));
    }
    static std::deque<T> Load(const Value& queue) {
        std::deque<T> items;
        // The pointers lead into `queue`, so each item is loaded into a value of its own before
        // that goes away.
        for (const Value* item : nrbf::QueueItems(queue))
            items.push_back(tumbra::Load<T>(*item));
        return items;
    }
};

/// The file keys its dictionaries by decimal text.
template <class T>
struct Codec<std::map<int, T>> {
    static Value Store(const std::map<int, T>& map) {
        std::vector<std::pair<std::string, Value>> entries;
        entries.reserve(map.size());
        // The map walks its keys as numbers, so 9 is written before 10 although their texts sort
        // the other way.
        for (const auto& [key, content] : map)
            entries.emplace_back(std::to_string(key), tumbra::Store(content));
        return nrbf::MakeDictionary(Codec<T>::StoredType(), std::move(entries));
    }
    static std::map<int, T> Load(const Value& dictionary) {
        std::map<int, T> map;
        for (const auto& [text, content] : nrbf::DictionaryEntries(dictionary)) {
            const std::optional<int> key = ParseInt(text);
            if (!key) throw FormatError("a key is no number");
            // When two entries give the same number, the later one wins.
            map[*key] = tumbra::Load<T>(*content);
        }
        return map;
    }
};

template <>
struct Codec<BoardMatrix> {
    // Height comes first, matching the row by row order of the cells: row 2, column 3 is item 2 *
    // boardWidth + 3.
    static std::vector<int> Lengths() { return {Constants::boardHeight, Constants::boardWidth}; }

    static Value Store(const BoardMatrix& board) {
        nrbf::Array array{Codec<int>::StoredType(), Lengths()};
        for (const BoardMatrix::Row& row : board.rows) {
            for (const int cell : row)
                array.items.push_back({cell});
        }
        return {std::move(array)};
    }
    static BoardMatrix Load(const Value& value) {
        const auto& array = value.As<nrbf::Array>();
        // Must come before the loop, which takes height times width items without testing for the
        // end.
        if (array.lengths != Lengths()) throw FormatError("the board has the wrong size");
        BoardMatrix board;
        auto item = array.items.begin();
        for (BoardMatrix::Row& row : board.rows) {
            for (int& cell : row)
                cell = item++->As<int>();
        }
        return board;
    }
};

template <class Record>
Record DecodePlayable(std::string_view bytes) {
    // The bytes are parsed and converted in full before the content is judged, since `FindFlaw`
    // compares parts of the finished record with each other.
    auto record = Load<Record>(nrbf::Read(bytes));
    if (const auto flaw = FindFlaw(record)) throw FormatError(std::string(*flaw));
    return record;
}

}  // namespace

// Encoding checks nothing in any of the three overloads; a flaw in the record shows only when it
// is decoded again.
std::string EncodeRecord(const UserPref& profile) {
    return nrbf::Write(Store(profile));
}

std::string EncodeRecord(const GameBoosters& boosters) {
    return nrbf::Write(Store(boosters));
}

std::string EncodeRecord(const GameInProgress& game) {
    return nrbf::Write(Store(game));
}

UserPref DecodeProfile(std::string_view bytes) {
    auto profile = Load<UserPref>(nrbf::Read(bytes));
    // An unknown skin or mask is no reason to throw, as `IOManager::GetUserPref` would then turn
    // to the backup and could end in a fresh start.
    ResetUnknownLooks(profile);
    return profile;
}

GameBoosters DecodeBoosters(std::string_view bytes) {
    return DecodePlayable<GameBoosters>(bytes);
}

GameInProgress DecodeGame(std::string_view bytes) {
    return DecodePlayable<GameInProgress>(bytes);
}

}  // namespace tumbra
