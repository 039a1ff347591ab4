/*
 * Filters log lines by level, then hands them to the redirected sink if one is set, or to standard
 * error.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>

namespace orvandel {
namespace {

LogLevel threshold = LogLevel::Error;
std::function<void(LogLevel, std::string_view)> redirected;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level < threshold) return;
    // The sink gets the bare line, without label or line break.
    if (redirected) return redirected(level, line);
    // Indexed by LogLevel, so the order must match the enum.
    constexpr std::string_view kLabels[] = {"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], line).c_str(), stderr);
}

void Log::SetThreshold(LogLevel lowest) { threshold = lowest; }

void Log::Redirect(std::function<void(LogLevel, std::string_view)> sink) { redirected = std::move(sink); }

}  // namespace orvandel
