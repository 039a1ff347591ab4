/*
 * Loads a JSON asset and turns mistakes in it into errors that name a line. The line is worked out
 * only on failure: `ContainerOf` numbers the lists and objects of the parsed tree in reading
 * order, `OffsetOfContainer` finds the opening bracket of that number in the text, and `FailAt`
 * counts the newlines before it.
 */
#include "engine/storage/ContentFile.h"

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/storage/Json.h"

namespace orvandel {
namespace {

/// The place, in reading order, of the innermost list or object that is or holds `part`. `seen` counts those passed.
std::optional<int> ContainerOf(const Value& part, const Value& container, int& seen) {
    // In {"a": [1], "b": {}} the root is 0, the list 1 and the object 2; for the 1 inside the list
    // the answer is 1.
    const int place = seen++;
    // Compares addresses, not contents, so `part` must lie in this very tree; a copy is not found,
    // and `Fail` then falls back to the root.
    if (&container == &part) return place;
    for (size_t i = 0; i < container.Size(); ++i) {
        const Value& child = container.IsList() ? container[i] : container.Members()[i].value;
        if (child.IsList() || child.IsObject()) {
            if (const auto found = ContainerOf(part, child, seen)) return found;
        } else if (&child == &part) {
            return place;
        }
    }
    return std::nullopt;
}

size_t OffsetOfContainer(std::string_view json, int place) {
    bool quoted = false;
    for (size_t i = 0; i < json.size(); ++i) {
        // Skips the escaped character, so that \" does not end the string and let brackets within
        // it count.
        if (json[i] == '\\') {
            ++i;
        } else if (json[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && (json[i] == '[' || json[i] == '{') && place-- == 0) {
            return i;
        }
    }
    return 0;
}

}  // namespace

ContentFile::ContentFile(std::string filePath, std::string json) : path(std::move(filePath)), text(std::move(json)) {
    size_t bytesRead = 0;
    std::optional<Value> parsed = ParseJson(text, &bytesRead);
    if (!parsed) FailAt(bytesRead > 0 ? bytesRead - 1 : 0, "this is not valid JSON");
    root = std::move(*parsed);
}

ContentFile ContentFile::Open(const std::string& path) { return {path, Assets::Read(path)}; }

void ContentFile::Fail(const Value& part, std::string_view problem) const {
    int seen = 0;
    FailAt(OffsetOfContainer(text, ContainerOf(part, root, seen).value_or(0)), problem);
}

void ContentFile::FailOnValue(const Value& part) const { Fail(part, WriteJson(part) + " does not fit here"); }

void ContentFile::FailAt(size_t offset, std::string_view problem) const {
    const auto linesBefore = std::ranges::count(std::string_view(text).substr(0, offset), '\n');
    throw ContentError(path, static_cast<int>(linesBefore) + 1, problem);
}

}  // namespace orvandel
