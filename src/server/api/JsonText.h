#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::server {

/// A JSON value, already written out. Answers are only ever composed and sent, so they need no document tree.
class JsonText {
public:
    JsonText(bool value) : text(value ? "true" : "false") {}
    JsonText(std::signed_integral auto value) : text(std::to_string(value)) {}
    JsonText(const std::string& value);
    JsonText(const char* value) : JsonText(std::string(value)) {}

    /// `json` must be valid JSON.
    static JsonText Raw(std::string json) {
        JsonText value;
        value.text = std::move(json);
        return value;
    }

    const std::string& Text() const { return text; }

private:
    JsonText() = default;

    std::string text;
};

struct JsonMember {
    std::string_view name;
    JsonText value;
};

JsonText Object(std::initializer_list<JsonMember> members);
JsonText Object(std::span<const JsonMember> members);

/// A record that the game reads, its members in the order that its `Describe` lists them.
template <class Record>
JsonText Described(const Record& record) {
    std::vector<JsonMember> members;
    auto visit = [&members](std::string_view name, const auto& value) { members.push_back({name, value}); };
    Record::Describe(record, visit);
    return Object(members);
}

/// `object`, which has at least one member, with one more.
JsonText With(const JsonText& object, const JsonMember& member);

/// What `describe` makes of each item, in order.
JsonText Array(auto&& items, auto describe) {
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1) text += ',';
        text += describe(item).Text();
    }
    return JsonText::Raw(std::move(text += ']'));
}

inline JsonText EmptyArray() { return JsonText::Raw("[]"); }

}  // namespace orvandel::server
