#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvandel {

/// Data whose shape is known only at run time: what JSON can hold. Queries never fail; they give null or a fallback.
///
///     Value body = {{"uid", 7}, {"tags", Value::List{"a", "b"}}, {"team", {{"open", true}}}};
///     body["name"] = "Ann";
///     int uid = answer["data"]["uid"].AsInt(-1);
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, List, Object };
    struct Member;
    using List = std::vector<Value>;
    using Object = std::vector<Member>;  ///< In the order in which the members were added.

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> T>
    Value(T flag) : Value(Kind::Bool, flag) {}
    template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) Value(T number)
        : Value(Kind::Integer, static_cast<int64_t>(number)) {}
    /// Takes the float as it would be written, so that 0.1f is 0.1.
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List items);
    Value(Object members);
    Value(std::initializer_list<Member> members);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }

    // Scalars convert where the meaning is plain: "12" is 12, 12 is "12", 1 and "true" are true, 2.9 is 2.
    std::optional<bool> ToBool() const;
    std::optional<int64_t> ToInteger() const;
    std::optional<double> ToReal() const;
    std::optional<std::string> ToText() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Empty unless this is a list.
    const List& Items() const { return items; }
    /// Empty unless this is an object.
    const Object& Members() const { return members; }
    /// The number of items or members.
    size_t Size() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;

    /// Null when there is no such member or item.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;
    const Value& operator[](size_t index) { return std::as_const(*this)[index]; }
    /// Makes this an object and adds the member when it is missing, so query through a const value.
    Value& operator[](std::string_view key);
    /// Makes this a list and appends to it.
    void Add(Value item);
    void Remove(std::string_view key);

    /// Numbers compare by amount, objects whatever their order.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, int64_t integer);

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    List items;
    Object members;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace orvandel
