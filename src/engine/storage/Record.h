#pragma once

#include <utility>

#include "engine/storage/Value.h"

namespace orvandel {
namespace records {

struct AnyVisitor {
    void operator()(std::string_view, auto&) const {}
};

/// A struct that lists its members once, for every reader and writer:
///
///     static void Describe(auto& self, auto& visit) { visit("uid", self.uid); visit("name", self.name); }
///
/// A member is a bool, number, enum, string, `Value` or record, or an optional, vector or map of those.
template <class T>
concept Record = requires(T& record, AnyVisitor& visit) {
    T::Describe(record, visit);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Vector = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
/// An enumeration, numbered from 0, beside which a function `MemberNames(T)` lists its names. It is read from either.
template <class T>
concept NamedEnum = requires(T member) {
    MemberNames(member);
};

bool Take(auto&& source, auto& target) {
    if (source) target = static_cast<std::remove_reference_t<decltype(target)>>(std::move(*source));
    return source.has_value();
}

}  // namespace records

template <class T>
Value ToValue(const T& source) {
    if constexpr (records::Record<T>) {
        Value object = Value::Object{};
        auto visit = [&](std::string_view name, const auto& member) { object[name] = ToValue(member); };
        T::Describe(source, visit);
        return object;
    } else if constexpr (records::Optional<T>) {
        return source ? ToValue(*source) : Value();
    } else if constexpr (records::Vector<T>) {
        Value list = Value::List{};
        for (const auto& item : source) list.Add(ToValue(item));
        return list;
    } else if constexpr (records::Map<T>) {
        Value::Object members;
        for (const auto& [key, item] : source) members.push_back({Value(key).AsString(), ToValue(item)});
        return members;
    } else {
        return Value(source);
    }
}

/// False, with `target` untouched, when `source` is of another type. Members that are missing, null or of another type
/// keep what they hold, except that null empties an optional; such items are left out of lists and maps. Each one of
/// another type is counted in `misfits`.
template <class T>
bool FromValue(const Value& source, T& target, int* misfits = nullptr) {
    [[maybe_unused]] const auto readPart = [misfits](const Value& part, auto& into) {
        const bool fits = FromValue(part, into, misfits);
        if (!fits && !part.IsNull() && misfits) ++*misfits;
        return fits;
    };
    if constexpr (records::Record<T>) {
        if (!source.IsObject()) return false;
        auto visit = [&](std::string_view name, auto& member) {
            if (const Value* part = source.Find(name)) readPart(*part, member);
        };
        T::Describe(target, visit);
    } else if constexpr (records::Optional<T>) {
        if (source.IsNull()) {
            target.reset();
        } else {
            auto content = target ? *target : typename T::value_type();
            if (!FromValue(source, content, misfits)) return false;
            target = std::move(content);
        }
    } else if constexpr (records::Vector<T>) {
        if (!source.IsList()) return false;
        target.clear();
        for (const Value& part : source.Items()) {
            auto item = typename T::value_type();
            if (readPart(part, item)) target.push_back(std::move(item));
        }
    } else if constexpr (records::Map<T>) {
        if (!source.IsObject()) return false;
        target.clear();
        for (const auto& [name, part] : source.Members()) {
            auto key = typename T::key_type();
            auto item = typename T::mapped_type();
            if (readPart(name, key) && readPart(part, item)) target[std::move(key)] = std::move(item);
        }
    } else if constexpr (std::same_as<T, Value>) {
        target = source;
    } else if constexpr (std::same_as<T, std::string>) {
        return records::Take(source.ToText(), target);
    } else if constexpr (std::same_as<T, bool>) {
        return records::Take(source.ToBool(), target);
    } else if constexpr (std::floating_point<T>) {
        return records::Take(source.ToReal(), target);
    } else if constexpr (records::NamedEnum<T>) {
        int number = 0;
        for (std::string_view name : MemberNames(target)) {
            if (source.AsString() == name || source.ToInteger() == number) {
                target = static_cast<T>(number);
                return true;
            }
            ++number;
        }
        return false;
    } else {
        static_assert(std::integral<T> || std::is_enum_v<T>, "This type needs a Describe function");
        const std::optional<int64_t> number = source.ToInteger();
        return number && static_cast<int64_t>(static_cast<T>(*number)) == *number && records::Take(number, target);
    }
    return true;
}

}  // namespace orvandel
