/*
 * Writes JSON straight into strings: text values are escaped as they are built, and objects are
 * joined from the finished text of their members, which is never parsed or checked again.
 */
#include "server/api/JsonText.h"

#include <fmt/format.h>

namespace orvandel::server {
namespace {

void Append(std::string& text, const JsonMember& member) {
    // A lone opening brace has size 1, so only a later member gets a comma. The name goes in
    // unescaped and must need no escaping.
    if (text.size() > 1) text += ',';
    text += '"';
    text += member.name;
    text += "\":";
    text += member.value.Text();
}

}  // namespace

JsonText::JsonText(const std::string& value) {
    text.reserve(value.size() + 2);
    text += '"';
    // Names and descriptions seldom hold a character that needs escaping, so the text goes in runs between them.
    size_t done = 0;
    for (size_t at = 0; at < value.size(); ++at) {
        const char c = value[at];
        // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from counting as
        // control characters.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ') continue;
        text.append(value, done, at - done);
        fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<int>(c));
        done = at + 1;
    }
    text.append(value, done);
    text += '"';
}

JsonText Object(std::initializer_list<JsonMember> members) {
    return Object(std::span<const JsonMember>(members.begin(), members.end()));
}

JsonText Object(std::span<const JsonMember> members) {
    size_t size = 2;
    // The 4 covers two quotes, a colon and a comma; {"a":1} reserves 8 and uses 7.
    for (const JsonMember& member : members) size += member.name.size() + member.value.Text().size() + 4;
    std::string text = "{";
    text.reserve(size);
    for (const JsonMember& member : members) Append(text, member);
    return JsonText::Raw(std::move(text += '}'));
}

JsonText With(const JsonText& object, const JsonMember& member) {
    std::string text = object.Text();
    // The closing brace must be the very last character, without trailing whitespace. A name
    // already present would appear twice.
    text.pop_back();
    Append(text, member);
    return JsonText::Raw(std::move(text += '}'));
}

}  // namespace orvandel::server
