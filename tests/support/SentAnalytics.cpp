/*
 * Turns the line files of the four analytics services into values that a test can compare. `Lines`
 * reads a service's whole file anew at each call, skips what `Forget` has marked as seen, and
 * parses the rest. The other queries filter or fold those lines, so they too see nothing older
 * than the last `Forget`.
 */
#include "support/SentAnalytics.h"

#include <fmt/format.h>

#include "engine/base/Split.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace orvandel {

std::string SentAnalytics::Read(Service service) const {
    // The names stand in the order of `Service`, whose value is the index. A service that has
    // written nothing reads as empty text.
    constexpr std::string_view kNames[] = {"attribution", "social", "app", "product"};
    return files.Read(fmt::format("analytics/{}.jsonl", kNames[static_cast<size_t>(service)])).value_or("");
}

std::vector<Value> SentAnalytics::Lines(Service service) const {
    // Kept in a variable because the split lines are views into it.
    const std::string text = Read(service).erase(0, forgotten.contains(service) ? forgotten.at(service) : 0);
    std::vector<Value> lines;
    for (std::string_view line : SplitAt(text, '\n')) {
        if (!line.empty()) lines.push_back(ParseJson(line).value());
    }
    return lines;
}

std::vector<Value> SentAnalytics::Events(Service service, std::string_view event) const {
    std::vector<Value> found;
    for (const Value& line : Lines(service)) {
        if (line["event"] == event) found.push_back(line["params"]);
    }
    return found;
}

std::vector<Value> SentAnalytics::Product(std::string_view event) const {
    std::vector<Value> found = Events(Service::Product, event);
    for (Value& params : found) {
        for (const char* shared : {"ab_firebase_version", "max_level", "victory_fail_number", "whether_pay",
                                   "event_gold_stock", "event_tip_stock", "event_fan_stock"}) {
            params.Remove(shared);
        }
    }
    return found;
}

std::vector<std::string> SentAnalytics::Names(Service service) const {
    std::vector<std::string> names;
    for (const Value& line : Lines(service)) {
        if (line.Has("event")) names.push_back(line["event"].AsString());
    }
    return names;
}

Value SentAnalytics::UserProperty(std::string_view name) const {
    Value value;
    for (const Value& line : Lines(Service::Product)) {
        // Replays the writes in order: a set replaces the value, while a set-once counts only as
        // long as there is none. Set-once 3, set 5, add 2 comes to 7.
        if (line["user_set"] == name || (line["user_set_once"] == name && value.IsNull())) value = line["value"];
        if (line["user_add"] == name) value = value.AsDouble() + line["value"].AsDouble();
    }
    return value;
}

void SentAnalytics::Forget() {
    // Marks the present length of each file in bytes and leaves the files as they are.
    for (Service service : {Service::Attribution, Service::Social, Service::App, Service::Product}) {
        forgotten[service] = Read(service).size();
    }
}

}  // namespace orvandel
