#include "server/api/JsonText.h"

#include <fmt/format.h>

namespace orvandel::server {
namespace {

void Append(std::string& text, const JsonMember& member) {
    if (text.size() > 1) text += ',';
    text += '"';
    text += member.name;
    text += "\":";
    text += member.value.Text();
}

}  // namespace

JsonText::JsonText(const std::string& value) : text(1, '"') {
    for (const char c : value) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            text += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            text += c;
    }
    text += '"';
}

JsonText Object(std::initializer_list<JsonMember> members) {
    size_t size = 2;
    for (const JsonMember& member : members) size += member.name.size() + member.value.Text().size() + 4;
    std::string text = "{";
    text.reserve(size);
    for (const JsonMember& member : members) Append(text, member);
    return JsonText::Raw(std::move(text += '}'));
}

JsonText With(const JsonText& object, const JsonMember& member) {
    std::string text = object.Text();
    text.pop_back();
    Append(text, member);
    return JsonText::Raw(std::move(text += '}'));
}

}  // namespace orvandel::server
