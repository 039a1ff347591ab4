/*
 * Appends analytics lines to a file of limited size, moving a full one aside first.
 */
#include "services/analytics/EventFile.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace orvandel {

EventFile::EventFile(std::string_view name)
    : path(fmt::format("analytics/{}.jsonl", name)), olderPath(fmt::format("analytics/{}.old.jsonl", name)) {}

void EventFile::Write(const Value& line) const {
    const std::string text = WriteJson(line) + '\n';
    DataFolder& files = App::Files();
    // Lets a file reach 2,097,152 bytes exactly. With 2,097,100 there, a line of 60 would pass
    // that, so the file is renamed and Append begins anew. If renaming fails the line is dropped,
    // which keeps the limit.
    if (files.Size(path) + text.size() > kMaxSize && !files.Rename(path, olderPath)) return;
    files.Append(path, text);
}

void EventFile::WriteEvent(std::string_view name, const Value& params) const {
    // Anything but an object becomes an empty one, so "params" has the same shape in every event.
    Write({{"event", name}, {"params", params.IsObject() ? params : Value::Object{}}});
}

}  // namespace orvandel
