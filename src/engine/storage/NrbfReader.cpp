/*
 * Rebuilds a stored record as a `Value` by walking a parsed graph along a `StoredType`, and lists
 * the member names of a file or of a type. `ReadNrbf` parses the bytes and starts the walk at the
 * root; the type decides what is expected at each step, and the graph merely supplies it. Damage
 * found at any depth is thrown as `DamagedFile` and becomes an empty result in the public
 * functions. `NrbfMembers` and `MembersOf` spell names alike, as class, dot and member, so their
 * sets can be compared.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <span>

#include "engine/base/Log.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfGraph.h"

namespace orvandel {
namespace {

using namespace nrbf;
using Kind = StoredType::Kind;

/// Limits what a small file can unfold into by referring to one object many times.
constexpr int64_t kMaxUnfoldedBytes = 16 << 20;

/// A wider number of the file stops at the limits of the member's type rather than becoming zero.
int Saturated(int64_t number) {
    // 5,000,000,000 becomes 2,147,483,647; after the clamp the cast can't change the number.
    return static_cast<int>(
        std::clamp<int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Walks a graph along a record's type. The type is finite, so the walk ends even where the graph has cycles.
class RecordReader {
public:
    // Keeps a reference, so the graph must outlive the reader.
    explicit RecordReader(const Graph& graph) : graph(graph) {}

    // A null stays null just where the type is nullable. Elsewhere it becomes 0, an empty text or
    // list, or a record whose members are read as nulls in turn.
    Value Read(const Cell& cell, const StoredType& type) {
        Spend(sizeof(Value::Member));
        if (type.nullable && std::holds_alternative<std::monostate>(cell)) return nullptr;
        switch (type.kind) {
            case Kind::Bool: return Number(cell).AsBool();
            case Kind::Int32: return Saturated(Number(cell).AsInt64());
            case Kind::Int64: return Number(cell).AsInt64();
            case Kind::Single: return Number(cell).AsFloat();
            case Kind::Double: return Number(cell).AsDouble();
            case Kind::Text: return ReadText(cell);
            case Kind::TextArray:
            case Kind::List: return ReadList(cell, type.parts[0]);
            case Kind::Dictionary: return ReadDictionary(cell, type.parts[0], type.parts[1]);
            default: return ReadClass(cell, type);
        }
    }

private:
    void Spend(size_t bytes) {
        if ((budget -= static_cast<int64_t>(bytes)) < 0) throw DamagedFile("it is too large");
    }

    // A null counts as 0, which also covers a member that the file lacks. A flag becomes 1 or 0
    // first.
    static Value Number(const Cell& cell) {
        if (std::holds_alternative<ObjectId>(cell)) throw DamagedFile("an object stands for a number");
        if (const auto* flag = std::get_if<bool>(&cell)) return int{*flag};
        if (const auto* number = std::get_if<int64_t>(&cell)) return *number;
        if (const auto* number = std::get_if<float>(&cell)) return *number;
        if (const auto* number = std::get_if<double>(&cell)) return *number;
        return 0;
    }

    /// Nothing for a null.
    const Object* Resolve(const Cell& cell) const {
        if (std::holds_alternative<std::monostate>(cell)) return nullptr;
        // A cell that holds a plain number has no id and fails just like a reference to an absent
        // object.
        const auto* id = std::get_if<ObjectId>(&cell);
        const auto found = id ? graph.objects.find(id->number) : graph.objects.end();
        if (found == graph.objects.end()) throw DamagedFile("an object is missing");
        return &found->second;
    }

    const Object* Resolve(const Cell& cell, Object::Kind kind) const {
        const Object* object = Resolve(cell);
        // A null passes whatever the kind, so the callers must handle a null pointer.
        if (object && object->kind != kind) throw DamagedFile("a member is of the wrong type");
        return object;
    }

    /// Null when the owner is, or lacks the member.
    Cell Member(const Cell& owner, std::string_view name) {
        const Object* object = Resolve(owner, Object::Kind::Instance);
        if (!object) return {};
        // The parser fills one cell for each member in the order of the names, so a name's index
        // is also its cell's.
        const auto& names = object->layout->memberNames;
        // The search is paid for too, since a wide class can be searched again and again at little
        // cost to the file.
        Spend(names.size());
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? Cell() : object->cells[found - names.begin()];
    }

    // The span points into the graph and is empty for a null.
    std::span<const Cell> Items(const Cell& array) const {
        const Object* object = Resolve(array, Object::Kind::Array);
        return object ? object->cells : std::span<const Cell>();
    }

    Value ReadText(const Cell& cell) {
        const Object* object = Resolve(cell, Object::Kind::String);
        const std::string_view text = object ? object->text : "";
        // Charged by length, because many cells can refer to one long text and each gets its own
        // charge.
        Spend(text.size());
        return text;
    }

    // Accepts a bare array or an instance with `_items` and `_size`. The array may have spare room
    // at its end: with four items and a `_size` of 3, the fourth is ignored.
    Value ReadList(const Cell& cell, const StoredType& itemType) {
        const Object* object = Resolve(cell);
        const bool generic = object && object->kind == Object::Kind::Instance;
        const std::span<const Cell> items = Items(generic ? Member(cell, "_items") : cell);
        // A negative `_size` turns into a huge unsigned number here, so the next check refuses it
        // as well.
        const size_t size = generic ? Number(Member(cell, "_size")).AsInt64() : items.size();
        if (size > items.size()) throw DamagedFile("a list is longer than its array");

        Value::List list;
        for (const Cell& item : items.first(size)) list.push_back(Read(item, itemType));
        return list;
    }

    // Entries are added in the file's order, without looking for a key that is already there.
    Value ReadDictionary(const Cell& cell, const StoredType& keyType, const StoredType& valueType) {
        Value::Object members;
        for (const Cell& pair : Items(Member(cell, "KeyValuePairs"))) {
            std::string key = Read(Member(pair, "key"), keyType).AsString();
            members.push_back({std::move(key), Read(Member(pair, "value"), valueType)});
        }
        return members;
    }

    Value ReadClass(const Cell& cell, const StoredType& type) {
        // The whole name has to match. A null gets past this check and yields a record of
        // defaults.
        if (const Object* object = Resolve(cell, Object::Kind::Instance);
            object && object->layout->name != type.className) {
            throw DamagedFile("it holds another class");
        }
        Value::Object members;
        // Members are found by name, so their order in the file doesn't matter, and one that the
        // type doesn't list is ignored.
        for (const StoredType& member : type.parts) {
            members.push_back({std::string(member.memberName), Read(Member(cell, member.memberName), member)});
        }
        return members;
    }

    const Graph& graph;
    // Signed, so that overspending shows as a negative number instead of wrapping round.
    int64_t budget = kMaxUnfoldedBytes;
};

// Only the parts of a class have names worth listing; those of lists and dictionaries are walked
// for the classes inside them.
void AddMembers(const StoredType& type, std::set<std::string>& members) {
    for (const StoredType& part : type.parts) {
        if (type.kind == Kind::Class) members.insert(fmt::format("{}.{}", type.className, part.memberName));
        AddMembers(part, members);
    }
}

}  // namespace

std::optional<std::set<std::string>> NrbfMembers(std::string_view bytes) {
    try {
        std::set<std::string> members;
        // The loop binds to a member of a temporary graph, which keeps the whole graph alive until
        // the loop ends.
        for (const auto& [id, layout] : ParseGraph(bytes).layouts) {
            for (const std::string_view name : layout.memberNames)
                members.insert(fmt::format("{}.{}", layout.name, name));
        }
        return members;
    } catch (const DamagedFile&) {
        return std::nullopt;
    }
}

std::set<std::string> MembersOf(const StoredType& type) {
    std::set<std::string> members;
    AddMembers(type, members);
    return members;
}

std::optional<Value> ReadNrbf(std::string_view bytes, const StoredType& type) {
    try {
        // Needs a name of its own, because the reader below holds no more than a reference to it.
        const Graph graph = ParseGraph(bytes);
        return RecordReader(graph).Read(graph.root, type);
    } catch (const DamagedFile& damage) {
        Log::Warning(fmt::format("A stored {} cannot be read: {}.", type.className, damage.what()));
        return std::nullopt;
    }
}

}  // namespace orvandel
