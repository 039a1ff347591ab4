#pragma once

#include <string_view>

namespace orvandel {

/// Tells the log and product analytics who the server says the player is, after either kind of registration.
void ReportRegistration(std::string_view name, int uid);

}  // namespace orvandel
