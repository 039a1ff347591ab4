/*
 * Converts between JSON text and `Value` trees. For reading, the nlohmann parser sends events to
 * `ValueBuilder`, which keeps a stack of the lists and objects still open and hands each finished
 * value to the one around it, the outermost becoming `result`. For writing, `Write` walks the tree
 * recursively and appends to one string, with `WriteText` escaping keys and texts.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/text/Utf8.h"

namespace orvandel {
namespace {

constexpr size_t kMaxDepth = 64;

/// Takes the parser's events; a false stops it.
class ValueBuilder {
public:
    Value result;
    size_t errorOffset = 0;

    bool null() { return Put(nullptr); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(int64_t number) { return Put(number); }
    bool number_unsigned(uint64_t number) {
        // Values beyond the signed range lose precision rather than wrap: 9223372036854775808 is
        // kept as a double.
        return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(std::move(text)); }
    // JSON text has no binary values, but the parser's interface demands the method.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Called for syntax errors only. When `Open` stops the parser, `errorOffset` stays 0.
    bool parse_error(size_t offset, const std::string&, const nlohmann::json::exception&) {
        errorOffset = offset;
        return false;
    }

    /// Of two members with one name the later holds.
    bool key(std::string& name) {
        Container& object = open.back();
        // Copies the name into the map, so it can still be moved into the member below. In
        // {"a":1,"b":2,"a":3} the second "a" finds place 0 again, and its 3 replaces the 1 while
        // the order stays a, b.
        const auto [place, added] = object.places.try_emplace(name, object.members.size());
        if (added) object.members.push_back({std::move(name)});
        object.current = place->second;
        return true;
    }

private:
    struct Container {
        bool isObject = false;
        Value::List items;
        Value::Object members;
        std::unordered_map<std::string, size_t> places;
        // The member that the next `Put` fills, as chosen by `key`.
        size_t current = 0;
    };

    bool Open(bool isObject) {
        open.push_back({isObject});
        // The 65th open container returns false and ends the parse, which also bounds the
        // recursion of functions that walk a parsed tree.
        return open.size() <= kMaxDepth;
    }

    bool Close() {
        Container& last = open.back();
        // Moved out before `pop_back` destroys the container. Only after that is the parent on top
        // of the stack, where `Put` expects it.
        Value value = last.isObject ? Value(std::move(last.members)) : Value(std::move(last.items));
        open.pop_back();
        return Put(std::move(value));
    }

    bool Put(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Container& parent = open.back(); parent.isObject) {
            parent.members[parent.current].value = std::move(value);
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

void WriteText(std::string& out, std::string_view text) {
    // The two strings run in parallel: a newline is at index 2 of the first, and its letter n at
    // index 2 of the second.
    constexpr std::string_view kEscaped = "\"\\\n\r\t", kLetters = "\"\\nrt";
    out += '"';
    for (size_t position = 0; position < text.size();) {
        // Looked up before `Next` moves `position` past the whole character, which may be several
        // bytes long.
        const size_t escape = kEscaped.find(text[position]);
        const char32_t character = Utf8::Next(text, position);
        if (escape != kEscaped.npos) {
            out += {'\\', kLetters[escape]};
        } else if (character < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            out += Utf8::Encode(character);
        }
    }
    out += '"';
}

void Write(std::string& out, const Value& value, int indent, int depth) {
    if (value.IsText()) return WriteText(out, value.AsString());
    if (!value.IsList() && !value.IsObject()) {
        // JSON has no notation for infinities or NaN.
        const std::string scalar = std::isfinite(value.AsDouble()) ? value.AsString("null") : "null";
        out += scalar;
        // A real written as "3" becomes "3.0", so that it reads back as a real and not as an
        // integer. Text with a point, an exponent or letters, "null" among them, stays as it is.
        if (value.GetKind() == Value::Kind::Real && scalar.find_first_not_of("-0123456789") == scalar.npos) out += ".0";
        return;
    }
    const auto newLine = [&](int level) {
        // Empty lists and objects stay on one line. With an indent of 2, items at level 2 get 4
        // blanks.
        if (indent > 0 && value.Size() > 0) out.append("\n").append(level * indent, ' ');
    };
    out += value.IsList() ? '[' : '{';
    for (size_t i = 0; i < value.Size(); ++i) {
        if (i > 0) out += ',';
        newLine(depth + 1);
        if (value.IsObject()) {
            WriteText(out, value.Members()[i].key);
            out += indent > 0 ? ": " : ":";
        }
        Write(out, value.IsList() ? value[i] : value.Members()[i].value, indent, depth + 1);
    }
    newLine(depth);
    out += value.IsList() ? ']' : '}';
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text, size_t* errorOffset) {
    ValueBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
    // Written only on failure; after a success the caller's variable keeps its value.
    if (errorOffset) *errorOffset = builder.errorOffset;
    return std::nullopt;
}

std::string WriteJson(const Value& value, int indent) {
    std::string out;
    Write(out, value, indent, 0);
    return out;
}

}  // namespace orvandel
