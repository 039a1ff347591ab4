/*
 * Writes a `Value` as an MS-NRBF stream, guided by its `StoredType`. `Write` puts the header, the
 * library and the root, then works through a queue until it is empty. Simple values, texts and
 * value types go out where they occur; for any other object a reference goes out at once and a
 * closure that writes the object joins the queue. Numbers come from one counter in the order in
 * which objects are met, so moving a call changes the numbers in the file. The closures hold
 * references into the record and its type, which must both last until `Write` returns.
 */
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <span>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

namespace orvandel {
namespace {

using namespace nrbf;
using Kind = StoredType::Kind;

// Goes out as the library record and again within the names of generic types that have the game's
// classes as arguments.
constexpr std::string_view kGameLibrary = "Orvandel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Appears only within generic names, since a `SystemClass` slot has no library number.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr int32_t kRootId = 1, kLibraryId = 2;

/// A type as the file declares it.
struct Declared {
    Slot slot = Slot::SystemClass;
    std::string name;
    Primitive primitive = Primitive::None;
    bool ours = false;  ///< Of the game's library.
};

using Members = std::vector<std::pair<std::string_view, Declared>>;

// Declared ahead because `Generic` and `Declare` call each other: an argument can itself be a list
// or a dictionary.
Declared Declare(const StoredType& type);

// A list of Int32 is named System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]], where
// 1 counts the arguments. The result isn't `ours` even when an argument is.
Declared Generic(std::string_view name, std::span<const StoredType> arguments) {
    std::vector<std::string> names;
    for (const StoredType& argument : arguments) {
        const Declared declared = Declare(argument);
        names.push_back(fmt::format("[{}, {}]", declared.name, declared.ours ? kGameLibrary : kSystemLibrary));
    }
    return {Slot::SystemClass,
            fmt::format("System.Collections.Generic.{}`{}[{}]", name, names.size(), fmt::join(names, ","))};
}

// `primitive` and `ours` carry over from the item, because `PutDetails` still needs the item's
// type, and the slot depends on whose class it is.
Declared ArrayOf(Declared item) {
    item.slot = item.slot == Slot::Primitive ? Slot::PrimitiveArray
                : item.slot == Slot::String  ? Slot::StringArray
                : item.ours                  ? Slot::Class
                                             : Slot::SystemClass;
    item.name += "[]";
    return item;
}

Declared Declare(const StoredType& type) {
    switch (type.kind) {
        case Kind::Bool: return {Slot::Primitive, "System.Boolean", Primitive::Boolean};
        case Kind::Int32: return {Slot::Primitive, "System.Int32", Primitive::Int32};
        case Kind::Int64: return {Slot::Primitive, "System.Int64", Primitive::Int64};
        case Kind::Single: return {Slot::Primitive, "System.Single", Primitive::Single};
        case Kind::Double: return {Slot::Primitive, "System.Double", Primitive::Double};
        case Kind::Text: return {Slot::String, "System.String"};
        case Kind::TextArray: return ArrayOf(Declare(type.parts[0]));
        case Kind::List: return Generic("List", type.parts);
        case Kind::Dictionary: return Generic("Dictionary", type.parts);
        default: return {.slot = Slot::Class, .name = std::string(type.className), .ours = true};
    }
}

/// Writes objects in the order, and with the numbers, that the standard serializer gives them: strings and value types
/// where they occur, everything else breadth first.
class GraphWriter {
public:
    std::string Write(const Value& record, const StoredType& type) {
        // The last two numbers are the version, 1 and 0, which `Parser::Parse` insists on.
        Put(Tag::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
        Put(Tag::Library, kLibraryId);
        PutText(kGameLibrary);
        WriteClass(kRootId, record, type);
        // The front closure is popped only after it has run. It may add others meanwhile, which is
        // sound because `push_back` on a deque leaves references to its elements valid.
        for (; !waiting.empty(); waiting.pop_front()) waiting.front()();
        Put(Tag::End);
        return std::move(out);
    }

private:
    // Each value takes as many bytes as its type has, from left to right, so the type of an
    // argument is part of the format: an `int64_t` where an `int32_t` belongs would shift all that
    // follows.
    void Put(auto... values) { (out.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 is
        // written as AC 02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        out += text;
    }

    // Must agree with `ReadSlotDetails` in the parser; the slots not named here have no details.
    void PutDetails(const Declared& type) {
        if (type.slot == Slot::Primitive || type.slot == Slot::PrimitiveArray) Put(type.primitive);
        if (type.slot == Slot::SystemClass || type.slot == Slot::Class) PutText(type.name);
        if (type.slot == Slot::Class) Put(kLibraryId);
    }

    /// Writes a reference now and the object later.
    int32_t Defer(std::function<void(int32_t)> write) {
        // The number is fixed when the object is met, not when it is written, so the reference can
        // go out first.
        const int32_t id = lastMet = nextId++;
        Put(Tag::Reference, id);
        waiting.push_back([id, write = std::move(write)] { write(id); });
        return id;
    }

    /// Meeting a known object uses up a number too, unless it is the one met last.
    void ReferAgain(int32_t id) {
        // With 7 met last, meeting 5 uses up a number; meeting 5 again straight after does not.
        // `lastMet` becomes `id` either way.
        if (std::exchange(lastMet, id) != id) ++nextId;
        Put(Tag::Reference, id);
    }

    /// Only the first object of a class spells out its members.
    void BeginInstance(int32_t id, const Declared& type, const Members& members) {
        // The full name is the key, so all instances of one name must come with the same members
        // in the same order: later ones refer to the first one's number and list nothing.
        const auto [first, isFirst] = firstOfClass.try_emplace(type.name, id);
        if (!isFirst) return Put(Tag::ClassLikeEarlier, id, first->second);
        Put(type.ours ? Tag::Class : Tag::SystemClass, id);
        PutText(type.name);
        Put(static_cast<int32_t>(members.size()));
        // Three passes, since the format wants all the names, then all the slots, then all the
        // details.
        for (const auto& [name, member] : members) PutText(name);
        for (const auto& [name, member] : members) Put(member.slot);
        for (const auto& [name, member] : members) PutDetails(member);
        if (type.ours) Put(kLibraryId);
    }

    // Writes just the start of the record; the caller must follow it with exactly `length` items,
    // nulls included.
    void BeginArray(int32_t id, const Declared& item, int32_t length) {
        if (item.slot == Slot::Primitive) return Put(Tag::PrimitiveArray, id, length, item.primitive);
        if (item.slot == Slot::String) return Put(Tag::StringArray, id, length);
        const ArrayShape shape = item.slot == Slot::StringArray ? ArrayShape::Jagged : ArrayShape::Single;
        Put(Tag::Array, id, shape, int32_t{1}, length, item.slot);
        PutDetails(item);
    }

    void WriteCell(const Value& value, const StoredType& type) {
        if (value.IsNull()) return Put(Tag::Null);
        switch (type.kind) {
            case Kind::Bool: return Put(value.AsBool());
            // Cast to write four bytes, as the declared Int32 needs, instead of eight.
            case Kind::Int32: return Put(static_cast<int32_t>(value.AsInt64()));
            case Kind::Int64: return Put(value.AsInt64());
            case Kind::Single: return Put(value.AsFloat());
            case Kind::Double: return Put(value.AsDouble());
            case Kind::Text: return WriteText(value.AsString());
            default: break;
        }
        // Value types go out in place under a negative number that still uses up the counter: at 9
        // the record gets -9, and the next object gets 10.
        if (type.valueType) return WriteClass(-nextId++, value, type);
        // Keeps the addresses of `value` and `type` until the queue reaches it, so neither may be
        // a temporary.
        Defer([this, &value, &type](int32_t id) {
            if (type.kind == Kind::TextArray) WriteArray(id, value, type.parts[0], 0);
            if (type.kind == Kind::List) WriteList(id, value, type);
            if (type.kind == Kind::Dictionary) WriteDictionary(id, value, type);
            if (type.kind == Kind::Class) WriteClass(id, value, type);
        });
    }

    void WriteText(const std::string& text) {
        // Equal texts share one record. `nextId` is just noted here and is used up only when the
        // text proves new.
        const auto [known, isNew] = strings.try_emplace(text, nextId);
        if (!isNew) return ReferAgain(known->second);
        Put(Tag::String, lastMet = nextId++);
        PutText(text);
    }

    void WriteClass(int32_t id, const Value& record, const StoredType& type) {
        Members members;
        // The cells below carry no names, so they must follow the same order as these
        // declarations.
        for (const StoredType& member : type.parts) members.emplace_back(member.memberName, Declare(member));
        BeginInstance(id, Declare(type), members);
        for (const StoredType& member : type.parts) WriteCell(record[member.memberName], member);
    }

    /// A run of nulls in an array, and its spare room at the end, are written as one record.
    void WriteArray(int32_t id, const Value& list, const StoredType& itemType, int32_t spare) {
        BeginArray(id, Declare(itemType), static_cast<int32_t>(list.Size()) + spare);
        int32_t nulls = 0;
        for (const Value& item : list.Items()) {
            if (item.IsNull()) {
                ++nulls;
                continue;
            }
            // Nulls gather until an item comes: a, null, null, b with a `spare` of 1 becomes a, a
            // run of 2, b and a single null.
            PutNulls(std::exchange(nulls, 0));
            WriteCell(item, itemType);
        }
        PutNulls(nulls + spare);
    }

    // A count of 0 writes nothing. Up to 255 fits the one-byte form; above that the count takes
    // four bytes.
    void PutNulls(int32_t count) {
        if (count > 255) return Put(Tag::ManyNulls, count);
        if (count > 1) return Put(Tag::FewNulls, static_cast<uint8_t>(count));
        if (count == 1) Put(Tag::Null);
    }

    void WriteList(int32_t id, const Value& list, const StoredType& type) {
        const StoredType& item = type.parts[0];
        const Declared number = Declare({Kind::Int32});
        const auto size = static_cast<uint32_t>(list.Size());
        const bool ofObjects = item.kind == Kind::Class && !item.valueType;
        // Five objects get a capacity of 8 and so 3 spare places, and one object gets 4. An empty
        // list, or one of other items, has no spare room.
        const uint32_t capacity = ofObjects && size > 0 ? std::max(4u, std::bit_ceil(size)) : size;
        BeginInstance(id, Declare(type), {{"_items", ArrayOf(Declare(item))}, {"_size", number}, {"_version", number}});
        Defer([this, &list, &item, spare = capacity - size](int32_t array) { WriteArray(array, list, item, spare); });
        // Fills `_size` and `_version`, both with the size. An unsigned number has the same four
        // bytes as the Int32 declared.
        Put(size, size);
    }

    void WriteDictionary(int32_t id, const Value& entries, const StoredType& type) {
        const Declared number = Declare({Kind::Int32});
        const Declared comparer = Generic("GenericEqualityComparer", std::span(type.parts).first(1));
        const Declared pair = Generic("KeyValuePair", type.parts);
        const auto size = static_cast<int32_t>(entries.Size());
        BeginInstance(
            id, Declare(type),
            {{"Version", number}, {"Comparer", comparer}, {"HashSize", number}, {"KeyValuePairs", ArrayOf(pair)}});
        Put(size);
        // One comparer serves all the dictionaries with the same type of key. Numbers are handed
        // out from 3 up, so 0 can mean that there is none yet.
        if (int32_t& shared = comparers[comparer.name]; shared == 0) {
            shared = Defer([this, comparer](int32_t instance) { BeginInstance(instance, comparer, {}); });
        } else {
            ReferAgain(shared);
        }
        // An odd number of at least 3: sizes 0, 4 and 5 give 3, 5 and 5.
        Put(std::max(3, size | 1));
        // `pair` and `size` are copied because they are gone when the closure runs; `entries` and
        // `type` belong to the caller and last.
        Defer([this, &entries, &type, pair, size](int32_t array) {
            BeginArray(array, pair, size);
            for (const auto& [key, value] : entries.Members()) {
                BeginInstance(-nextId++, pair, {{"key", Declare(type.parts[0])}, {"value", Declare(type.parts[1])}});
                WriteCell(key, type.parts[0]);
                WriteCell(value, type.parts[1]);
            }
        });
    }

    std::string out;
    // 1 and 2 are taken by the root and the library.
    int32_t nextId = kLibraryId + 1;
    int32_t lastMet = kRootId;
    std::deque<std::function<void()>> waiting;
    std::map<std::string, int32_t> firstOfClass, strings, comparers;
};

}  // namespace

// Each record gets a fresh writer, since the numbers and the known texts, classes and comparers
// belong to one file.
std::string WriteNrbf(const Value& record, const StoredType& type) { return GraphWriter().Write(record, type); }

}  // namespace orvandel
