#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace orvandel {

/// "analytics/NAME.jsonl" in the data folder: one JSON object a line. A full file takes the place of
/// "analytics/NAME.old.jsonl" and a new one begins.
class EventFile {
public:
    static constexpr uint64_t kMaxSize = 2 << 20;

    explicit EventFile(std::string_view name);

    void Write(const Value& line) const;
    void WriteEvent(std::string_view name, const Value& params) const;

private:
    std::string path;
    std::string olderPath;
};

}  // namespace orvandel
