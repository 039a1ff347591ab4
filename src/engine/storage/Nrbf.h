#pragma once

#include <set>

#include "engine/storage/Record.h"

namespace orvandel {

/// The layout of a record in an MS-NRBF file.
struct StoredType {
    enum class Kind { Bool, Int32, Int64, Single, Double, Text, TextArray, List, Dictionary, Class };

    Kind kind = Kind::Class;
    std::string_view className;
    std::vector<StoredType> parts;  ///< A class's members, a list's item, or a dictionary's key and value.
    std::string_view memberName;    ///< Its name in the class that holds it.
    bool nullable = false;
    bool valueType = false;  ///< Stored in place rather than by reference.
};

/// Every record in a file names its class: `static constexpr std::string_view kStoredName = "UserData";`.
/// A vector of strings, optional or not, is stored as an array, any other as a generic list; an enum as its number.
/// Only strings, collections and records can be optional. A value type says `static constexpr bool kStoredAsValue =
/// true;`.
template <class T>
StoredType StoredTypeOf() {
    using enum StoredType::Kind;
    if constexpr (records::Record<T>) {
        StoredType type{Class, T::kStoredName};
        type.valueType = requires { requires T::kStoredAsValue; };
        auto visit = [&]<class Member>(std::string_view name, const Member&) {
            type.parts.emplace_back(StoredTypeOf<Member>()).memberName = name;
        };
        const T sample{};
        T::Describe(sample, visit);
        return type;
    } else if constexpr (records::Optional<T>) {
        static_assert(std::is_class_v<typename T::value_type>);
        StoredType type = StoredTypeOf<typename T::value_type>();
        type.nullable = true;
        return type;
    } else if constexpr (records::Vector<T>) {
        using Item = typename T::value_type;
        constexpr bool ofTexts = std::same_as<Item, std::string> || std::same_as<Item, std::optional<std::string>>;
        return {ofTexts ? TextArray : List, {}, {StoredTypeOf<Item>()}};
    } else if constexpr (records::Map<T>) {
        return {Dictionary, {}, {StoredTypeOf<typename T::key_type>(), StoredTypeOf<typename T::mapped_type>()}};
    } else if constexpr (std::same_as<T, std::string>) {
        return {Text};
    } else if constexpr (std::same_as<T, bool>) {
        return {Bool};
    } else if constexpr (std::floating_point<T>) {
        return {sizeof(T) == 4 ? Single : Double};
    } else {
        static_assert(std::integral<T> || std::is_enum_v<T>, "This type cannot be stored");
        return {sizeof(T) <= 4 ? Int32 : Int64};
    }
}

std::string WriteNrbf(const Value& record, const StoredType& type);
/// Empty, with the reason logged as a warning, unless the bytes begin with a whole graph whose root is of that class.
std::optional<Value> ReadNrbf(std::string_view bytes, const StoredType& type);

/// The members that the classes of a file name, each as "Class.member"; nothing for damaged bytes.
std::optional<std::set<std::string>> NrbfMembers(std::string_view bytes);
/// The members of the records within a type, in the same form.
std::set<std::string> MembersOf(const StoredType& type);

template <records::Record T>
std::string ToNrbf(const T& record) {
    return WriteNrbf(ToValue(record), StoredTypeOf<T>());
}

/// False, with `record` untouched, for damaged bytes. Members match by name: those that the file lacks become zero or
/// empty (not their defaults), and those that the record lacks are skipped.
template <records::Record T>
bool FromNrbf(std::string_view bytes, T& record) {
    const std::optional<Value> value = ReadNrbf(bytes, StoredTypeOf<T>());
    return value && FromValue(*value, record);
}

}  // namespace orvandel
