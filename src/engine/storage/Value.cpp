/*
 * Keeps a kind beside one field for each sort of content, of which only those that fit the kind
 * are filled. The conversions lean on this: text is empty for null, lists and objects, so parsing
 * it gives nothing without a check of the kind. The `To` functions decide whether a value
 * converts, and the `As` functions add the fallback. Members are searched in order, so the first
 * of two equal keys wins.
 */
#include "engine/storage/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvandel {
namespace {

// Const lookups that find nothing refer to this, so a chain of them runs on to its fallback.
const Value kNull;

// The whole text must be one finite number: "12" parses, while "", "12px" and " 12" give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Kind kind, int64_t integer) : kind(kind), integer(integer) {}
// 0.1f is written as "0.1" and read back as the double 0.1, where a cast would give 0.10000000149.
// Infinity and NaN fail the parse and are widened as they are.
Value::Value(float number) : Value(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}
Value::Value(double number) : kind(Kind::Real), real(number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Value::Value(List items) : kind(Kind::List), items(std::move(items)) {}
Value::Value(Object members) : kind(Kind::Object), members(std::move(members)) {}
Value::Value(std::initializer_list<Member> members) : kind(Kind::Object), members(members) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// `other` already owns its content, so a value can be assigned from one of its own members.
Value& Value::operator=(Value other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text = std::move(other.text);
    items = std::move(other.items);
    members = std::move(other.members);
    return *this;
}

std::optional<bool> Value::ToBool() const {
    if (IsBool()) return integer != 0;
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    if (const auto number = ToReal()) return *number != 0;
    return std::nullopt;
}

std::optional<int64_t> Value::ToInteger() const {
    if (kind == Kind::Integer) return integer;
    // Text is tried as an integer first, since a double would round long ones. "2.9" fails here
    // and becomes 2 below, where the bound keeps the cast within range and turns NaN away.
    if (const auto number = ParseNumber<int64_t>(text)) return number;
    if (const auto number = ToReal(); number && std::abs(*number) < 0x1p63) return static_cast<int64_t>(*number);
    return std::nullopt;
}

std::optional<double> Value::ToReal() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    if (kind == Kind::Real) return real;
    return ParseNumber<double>(text);
}

std::optional<std::string> Value::ToText() const {
    if (kind == Kind::Text) return text;
    if (kind == Kind::Integer) return std::to_string(integer);
    if (kind == Kind::Real) return fmt::to_string(real);
    if (kind == Kind::Bool) return integer ? "true" : "false";
    return std::nullopt;
}

bool Value::AsBool(bool fallback) const { return ToBool().value_or(fallback); }
int64_t Value::AsInt64(int64_t fallback) const { return ToInteger().value_or(fallback); }
float Value::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }
double Value::AsDouble(double fallback) const { return ToReal().value_or(fallback); }
std::string Value::AsString(std::string_view fallback) const { return ToText().value_or(std::string(fallback)); }

int Value::AsInt(int fallback) const {
    const int64_t number = AsInt64(fallback);
    // 3000000000 gives the fallback, not its low bits.
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

size_t Value::Size() const { return items.size() + members.size(); }

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : kNull;
}

const Value& Value::operator[](size_t index) const { return index < items.size() ? items[index] : kNull; }

Value& Value::operator[](std::string_view key) {
    // Other content is dropped here. The reference returned below lasts only until members are
    // next added or removed, as the vector may move them.
    if (!IsObject()) *this = Object();
    const auto found = std::ranges::find(members, key, &Member::key);
    return found != members.end() ? found->value : members.emplace_back(Member{std::string(key)}).value;
}

void Value::Add(Value item) {
    if (!IsList()) *this = List();
    items.push_back(std::move(item));
}

void Value::Remove(std::string_view key) {
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) members.erase(found);
}

bool Value::operator==(const Value& other) const {
    // Integer 2 equals real 2.0; other kinds never match across.
    if (kind != other.kind) return IsNumber() && other.IsNumber() && ToReal() == other.ToReal();
    const auto inOther = [&](const Member& member) {
        const Value* twin = other.Find(member.key);
        return twin && *twin == member.value;
    };
    return integer == other.integer && real == other.real && text == other.text && items == other.items &&
           members.size() == other.members.size() && std::ranges::all_of(members, inOther);
}

}  // namespace orvandel
