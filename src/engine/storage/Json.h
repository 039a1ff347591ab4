#pragma once

#include "engine/storage/Record.h"

namespace orvandel {

/// Empty when the text is not JSON or is nested more than 64 deep. `errorOffset` then learns how many bytes had
/// been read when the syntax broke.
std::optional<Value> ParseJson(std::string_view text, size_t* errorOffset = nullptr);
/// On one line unless `indent` gives the blanks a level. Invalid UTF-8 becomes U+FFFD, infinities become null.
std::string WriteJson(const Value& value, int indent = 0);

template <class T>
std::string ToJson(const T& record) {
    return WriteJson(ToValue(record));
}

/// False, with `record` untouched, when the text is not JSON of the record's outer shape. See `FromValue`.
template <class T>
bool FromJson(std::string_view text, T& record, int* misfits = nullptr) {
    const std::optional<Value> value = ParseJson(text);
    return value && FromValue(*value, record, misfits);
}

}  // namespace orvandel
