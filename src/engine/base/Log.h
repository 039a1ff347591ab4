#pragma once

#include <functional>
#include <string_view>

namespace orvandel {

enum class LogLevel { Info, Warning, Error };

/// The program's log, on standard error. Only errors pass until the threshold is lowered.
namespace Log {

void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

void SetThreshold(LogLevel lowest);
/// Sends the lines that pass to `sink` in place of standard error; an empty one restores that.
void Redirect(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace Log
}  // namespace orvandel
