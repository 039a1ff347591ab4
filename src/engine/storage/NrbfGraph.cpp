/*
 * Turns the bytes of an MS-NRBF stream into a flat graph of objects keyed by number, without
 * knowing what any class means. One parser consumes the bytes from the front, and each reader
 * takes exactly the bytes of its own record, so the order of the reads is the order of the format.
 * An object nested in another goes into the graph under its own number, and the outer one keeps
 * just that number. The readers share one budget of parts and one limit on depth, and malformed
 * input ends in `DamagedFile`.
 */
#include "engine/storage/NrbfGraph.h"

#include <algorithm>
#include <cstring>

namespace orvandel::nrbf {
namespace {

// `ReadObject` and `ReadCells` call each other once for each level of nesting, so this bounds the
// stack.
constexpr int kMaxDepth = 32;
/// Objects, members and items together. A saved board of 500 pieces has about 12,000.
constexpr int64_t kMaxParts = 200'000;

// Serves a single call of `Parse`, which moves the graph out.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest(bytes) {}

    Graph Parse() {
        if (Read<Tag>() != Tag::Header) throw DamagedFile("it has no header");
        graph.root = Read<ObjectId>();
        Read<int32_t>();
        if (Read<int32_t>() != 1 || Read<int32_t>() != 0) throw DamagedFile("its version is unknown");
        for (Tag tag; (tag = ReadTag()) != Tag::End;) ReadObject(tag, 0);
        // Moving a `std::map` keeps its nodes where they are, so the `layout` pointers inside the
        // objects stay valid.
        return std::move(graph);
    }

private:
    // The one place where bytes are taken, so this comparison guards all the reads against running
    // past the end.
    std::string_view Take(size_t count) {
        if (count > rest.size()) throw DamagedFile("it is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Copies because the bytes need not be aligned for T. An enum read this way can hold a code
    // that it doesn't declare, so its user has to check it.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    // The sign is checked here, before a negative count could turn into a huge `size_t`.
    int64_t ReadCount() {
        const int32_t count = Read<int32_t>();
        if (count < 0 || count > kMaxParts) throw DamagedFile("a count is out of range");
        return count;
    }

    // The length comes seven bits to a byte, lowest first, and a set high bit says that more
    // follow: AC 02 gives 0x2C + (2 << 7) = 300.
    std::string_view ReadText() {
        size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const size_t byte = Read<uint8_t>();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
        throw DamagedFile("a text has no length");
    }

    /// Libraries are passed over: a class is known by its name alone.
    Tag ReadTag() {
        Tag tag;
        while ((tag = Read<Tag>()) == Tag::Library) {
            Read<int32_t>();
            ReadText();
        }
        return tag;
    }

    // Call it before making room: a run of nulls takes five bytes and can claim 200,000 cells, so
    // the length of the input does not bound the memory.
    void Spend(int64_t parts) {
        if ((budget -= parts) < 0) throw DamagedFile("it is too large");
    }

    // Whole numbers widen to `int64_t`, so the cells need one alternative for them; a UInt64 above
    // the signed range comes out negative. A Char's length follows from the leading ones of its
    // first byte: E2 has three, so two more bytes are skipped.
    Cell ReadPrimitive(Primitive type) {
        switch (type) {
            // Read as a byte, since copying anything but 0 or 1 into a `bool` is undefined.
            case Primitive::Boolean: return Read<uint8_t>() != 0;
            case Primitive::Byte: return int64_t{Read<uint8_t>()};
            case Primitive::SByte: return int64_t{Read<int8_t>()};
            case Primitive::Int16: return int64_t{Read<int16_t>()};
            case Primitive::UInt16: return int64_t{Read<uint16_t>()};
            case Primitive::Int32: return int64_t{Read<int32_t>()};
            case Primitive::UInt32: return int64_t{Read<uint32_t>()};
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: return Read<int64_t>();
            case Primitive::Single: return Read<float>();
            case Primitive::Double: return Read<double>();
            // No record has a member of these two types, so they are only stepped over.
            case Primitive::Char: Take(std::max(std::countl_one(Read<uint8_t>()) - 1, 0)); return {};
            case Primitive::Decimal: ReadText(); return {};
            default: throw DamagedFile("a primitive type is unknown");
        }
    }

    /// Reads the details that follow a slot's code, of which only a primitive's type matters.
    Primitive ReadSlotDetails(Slot slot) {
        if (slot > Slot::PrimitiveArray) throw DamagedFile("a member type is unknown");
        if (slot == Slot::Primitive) return Read<Primitive>();
        // Read just to get past it: the array's own record names the type again.
        if (slot == Slot::PrimitiveArray) Read<Primitive>();
        if (slot == Slot::SystemClass || slot == Slot::Class) ReadText();
        if (slot == Slot::Class) Read<int32_t>();
        return Primitive::None;
    }

    // Three runs follow the count: the names, one slot code for each member, then the details in
    // the same order. That is why the codes are taken together before the first details are read.
    ClassLayout ReadLayout(bool hasLibrary) {
        ClassLayout layout{ReadText()};
        const int64_t count = ReadCount();
        Spend(count);
        for (int64_t i = 0; i < count; ++i) layout.memberNames.push_back(ReadText());
        for (const char slot : Take(count)) layout.primitives.push_back(ReadSlotDetails(static_cast<Slot>(slot)));
        if (hasLibrary) Read<int32_t>();
        return layout;
    }

    /// Adds one cell, or several for a run of nulls, to an object that will have `total`.
    void ReadCells(std::vector<Cell>& cells, Primitive primitive, size_t total, int depth) {
        // A primitive has no tag before it, so its declared type alone says how to read it.
        if (primitive != Primitive::None) return cells.push_back(ReadPrimitive(primitive));
        const Tag tag = ReadTag();
        if (tag == Tag::Null || tag == Tag::FewNulls || tag == Tag::ManyNulls) {
            // With 3 of 5 cells present, a run of 2 fits and a run of 3 is refused before any room
            // is made. A run of 0 adds nothing but uses up bytes, so the callers' loops still end.
            const size_t nulls = tag == Tag::Null ? 1 : tag == Tag::FewNulls ? Read<uint8_t>() : ReadCount();
            if (cells.size() + nulls > total) throw DamagedFile("an object has too many items");
            cells.resize(cells.size() + nulls);
        } else if (tag == Tag::BoxedPrimitive) {
            cells.push_back(ReadPrimitive(Read<Primitive>()));
        } else {
            cells.push_back(tag == Tag::Reference ? Read<ObjectId>() : ReadObject(tag, depth + 1));
        }
    }

    void ReadInstance(Object& object, const ClassLayout& layout, int depth) {
        object = {.kind = Object::Kind::Instance, .layout = &layout};
        const size_t count = layout.primitives.size();
        // Paid again for each instance, because a `ClassLikeEarlier` record is short however many
        // members its class has.
        Spend(count);
        while (object.cells.size() < count)
            ReadCells(object.cells, layout.primitives[object.cells.size()], count, depth);
    }

    /// An array of several dimensions comes out flat.
    void ReadArray(Object& object, Tag tag, int depth) {
        const ArrayShape shape = tag == Tag::Array ? Read<ArrayShape>() : ArrayShape::Single;
        const int64_t rank = tag == Tag::Array ? ReadCount() : 1;
        int64_t count = 1;
        // The cap keeps the product from overflowing over many dimensions: it is at most 200,001 *
        // 200,000 before `min`, and `Spend` refuses anything above the limit. Lengths 3 and 4 give
        // 12 cells.
        for (int64_t i = 0; i < rank; ++i) count = std::min(count * ReadCount(), kMaxParts + 1);
        if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(int32_t));

        Primitive primitive = Primitive::None;
        if (tag == Tag::Array) primitive = ReadSlotDetails(Read<Slot>());
        if (tag == Tag::PrimitiveArray) primitive = Read<Primitive>();

        object.kind = Object::Kind::Array;
        Spend(count);
        while (std::ssize(object.cells) < count) ReadCells(object.cells, primitive, count, depth);
    }

    ObjectId ReadObject(Tag tag, int depth) {
        if (depth > kMaxDepth) throw DamagedFile("it is nested too deeply");
        Spend(1);
        const auto id = Read<ObjectId>();
        // The entry is made before the content is read, so an object nested in this one can't take
        // its number either.
        const auto [place, isNew] = graph.objects.try_emplace(id.number);
        if (!isNew) throw DamagedFile("two objects have one number");

        // This reference survives the nested objects added meanwhile, since a `std::map` doesn't
        // move its nodes.
        Object& object = place->second;
        switch (tag) {
            case Tag::String: object.text = ReadText(); break;
            case Tag::Class:
            case Tag::SystemClass:
                // The layout is stored before the members are read, so a member of the same class
                // can already refer to it by this number.
                ReadInstance(object, graph.layouts[id.number] = ReadLayout(tag == Tag::Class), depth);
                break;
            case Tag::ClassLikeEarlier: {
                const auto earlier = graph.layouts.find(Read<int32_t>());
                if (earlier == graph.layouts.end()) throw DamagedFile("an object has no class");
                ReadInstance(object, earlier->second, depth);
                break;
            }
            case Tag::Array:
            case Tag::PrimitiveArray:
            case Tag::ObjectArray:
            case Tag::StringArray: ReadArray(object, tag, depth); break;
            default: throw DamagedFile("a record type is unknown");
        }
        return id;
    }

    std::string_view rest;
    int64_t budget = kMaxParts;
    Graph graph;
};

}  // namespace

Graph ParseGraph(std::string_view bytes) { return Parser(bytes).Parse(); }

}  // namespace orvandel::nrbf
