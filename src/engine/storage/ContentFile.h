#pragma once

#include "engine/storage/Record.h"

namespace orvandel {

/// A JSON file of the assets, read strictly. Where `FromJson` forgives, this throws `ContentError` with the line.
class ContentFile {
public:
    ContentFile(std::string path, std::string text);
    /// Throws `FatalError` when the file is missing.
    static ContentFile Open(const std::string& path);

    const Value& Root() const { return root; }
    /// Names the line on which `part`, a value inside `Root`, begins, or else the list or object around it.
    [[noreturn]] void Fail(const Value& part, std::string_view problem) const;
    void Require(bool holds, const Value& part, std::string_view problem) const {
        if (!holds) Fail(part, problem);
    }

    /// Unknown keys and values of the wrong type are mistakes; missing keys keep their defaults.
    template <class T>
    T Read() const {
        T result{};
        ReadInto(root, result);
        return result;
    }

private:
    template <class T>
    void ReadInto(const Value& part, T& target) const {
        if constexpr (records::Record<T>) {
            Require(part.IsObject(), part, "expected an object");
            for (const Value::Member& member : part.Members()) {
                bool known = false;
                auto visit = [&](std::string_view name, auto& field) {
                    if (name != member.key) return;
                    known = true;
                    ReadInto(member.value, field);
                };
                T::Describe(target, visit);
                if (!known) Fail(part, "unknown key \"" + member.key + '"');
            }
        } else if constexpr (records::Vector<T>) {
            Require(part.IsList(), part, "expected a list");
            for (const Value& item : part.Items()) ReadInto(item, target.emplace_back());
        } else if constexpr (records::Map<T>) {
            Require(part.IsObject(), part, "expected an object");
            for (const Value::Member& member : part.Members()) {
                typename T::key_type key{};
                if (!FromValue(member.key, key)) Fail(member.value, "unknown key \"" + member.key + '"');
                ReadInto(member.value, target[key]);
            }
        } else if (!FromValue(part, target)) {
            FailOnValue(part);
        }
    }

    [[noreturn]] void FailOnValue(const Value& part) const;
    [[noreturn]] void FailAt(size_t offset, std::string_view problem) const;

    std::string path;
    std::string text;
    Value root;
};

}  // namespace orvandel
