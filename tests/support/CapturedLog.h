#pragma once

#include <string>

#include "engine/base/Log.h"

namespace orvandel {

/// Collects every line of the log for as long as it lives.
class CapturedLog {
public:
    CapturedLog() {
        Log::SetThreshold(LogLevel::Info);
        Log::Redirect([this](LogLevel, std::string_view line) { text.append(line) += '\n'; });
    }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() {
        Log::Redirect({});
        Log::SetThreshold(LogLevel::Error);
    }

    std::string text;
};

}  // namespace orvandel
