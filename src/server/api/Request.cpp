/*
 * Turns JSON text into a Request and hands out its parameters with their types checked. Parse
 * bounds the nesting, steps down the tree with Member and copies what it finds, so the Request
 * keeps nothing of the JSON. The readers then look parameters up by name through Find, and what
 * does not fit ends in Refuse, which throws BadRequest.
 */
#include "server/api/Request.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "protocol/Encoding.h"
#include "server/api/Answer.h"

namespace orvandel::server {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 8;

/// A value that is no object when `text` is malformed or nested too deeply.
Json ParseShallow(std::string_view text) {
    bool tooDeep = false;
    // The flag stays set once a value lies too deep. Dropping values alone would leave a tree that
    // looks whole but lacks parts, so a null value is returned in its place.
    const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kDeepestNesting); };
    Json json = Json::parse(text, keep, false);
    return tooDeep ? Json() : std::move(json);
}

// A member of another type counts as absent, and a null object gives null, so Parse can chain
// look-ups and check only at the end.
const Json* Member(const Json* object, const char* name, Json::value_t type) {
    if (!object) return nullptr;
    const auto member = object->find(name);
    return member != object->end() && member->type() == type ? &*member : nullptr;
}

[[noreturn]] void Refuse(std::string_view name, std::string_view expected) {
    throw Refusal(Code::BadRequest, fmt::format("{} must be {}", name, expected));
}

}  // namespace

Request Request::Parse(std::string_view text) {
    const Json root = ParseShallow(text);
    const Json* logical = Member(&root, "od", Json::value_t::object);
    const Json* path = Member(logical, "pt", Json::value_t::string);
    const Json* method = Member(logical, "mt", Json::value_t::string);
    const Json* query = Member(logical, "qy", Json::value_t::object);
    const Json* body = Member(logical, "bd", Json::value_t::object);
    // A missing "bd" is allowed, but one that is no object is refused.
    if (!path || !method || (!body && logical->contains("bd"))) throw Refusal(Code::BadRequest, "malformed request");

    Request request;
    request.path = path->get<std::string>();
    request.method = method->get<std::string>();
    if (const Json* token = Member(query, "t", Json::value_t::string)) request.token = token->get<std::string>();
    if (const Json* stamp = Member(&root, "tt", Json::value_t::string))
        request.stamp = ParseNumber(stamp->get_ref<const std::string&>());
    if (const Json* given = request.method == "GET" ? query : body) {
        for (const auto& [name, json] : given->get_ref<const Json::object_t&>()) {
            // The entry is made before the type is known, so null, a fraction, an array or an
            // object stays `std::monostate`: present, and thus refused even by readers with a
            // fallback. Unsigned numbers are capped, since one above INT64_MAX would turn
            // negative.
            Value& value = request.parameters[name];
            if (json.is_boolean())
                value = json.get<bool>();
            else if (json.is_string())
                value = json.get<std::string>();
            else if (json.is_number_unsigned())
                value = static_cast<int64_t>(std::min<uint64_t>(json.get<uint64_t>(), INT64_MAX));
            else if (json.is_number_integer())
                value = json.get<int64_t>();
        }
    }
    return request;
}

template <class T>
const T* Request::Find(std::string_view name) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? nullptr : std::get_if<T>(&parameter->second);
}

int64_t Request::Number(std::string_view name, int64_t most, std::optional<int64_t> fallback) const {
    if (fallback && !parameters.contains(name)) return *fallback;
    const int64_t* number = Find<int64_t>(name);
    if (!number || *number < 0 || *number > most) Refuse(name, fmt::format("a whole number from 0 to {}", most));
    return *number;
}

int64_t Request::Id(std::string_view name) const {
    const std::string* text = Find<std::string>(name);
    if (!text) return Number(name, kLargestNumber);
    // Text that is no number becomes -1 and fails the range check: "42" gives 42, while "42x" and
    // "-5" are refused.
    const int64_t id = ParseNumber(*text).value_or(-1);
    if (id < 0 || id > kLargestNumber) Refuse(name, "an id");
    return id;
}

bool Request::Flag(std::string_view name, bool fallback) const {
    const bool* flag = Find<bool>(name);
    return flag ? *flag : Number(name, 1, fallback) == 1;
}

std::string Request::Text(std::string_view name) const {
    const std::string* text = Find<std::string>(name);
    if (!text) Refuse(name, "a text");
    return *text;
}

std::string Request::Words(std::string_view name, size_t shortest, size_t longest,
                           std::optional<std::string> fallback) const {
    // The fallback is not measured: ServeOnce passes "" with a shortest length of 1, so a missing
    // "claim" gives "", while an empty one that was sent is refused.
    if (fallback && !parameters.contains(name)) return *fallback;
    const std::string text = Text(name);
    if (text.size() < shortest || text.size() > longest || !IsWords(text))
        Refuse(name, fmt::format("{} to {} letters, digits or spaces", shortest, longest));
    return text;
}

bool Request::IsWords(std::string_view text) {
    return std::ranges::all_of(
        text, [](char c) { return c == ' ' || protocol::kLettersAndDigits.find(c) != std::string::npos; });
}

std::optional<int64_t> ParseNumber(std::string_view text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used, so "12a" gives nothing, and neither does an empty or
    // overflowing text. A minus sign is read.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::string EnvelopeIn(std::string_view body) {
    const Json root = ParseShallow(body);
    const Json* envelope = Member(&root, "data", Json::value_t::string);
    return envelope ? envelope->get<std::string>() : "";
}

}  // namespace orvandel::server
