#pragma once

#include <string>
#include <string_view>

namespace orvandel {

/// How a name that a player chose (their own, another's, a team's) is shown. Whatever server it came from, a control
/// character or one of no width shows as nothing and cannot break the line or turn the text around, and a name wider
/// than twelve Latin letters, which is as long as a name may be chosen, is cut with an ellipsis. Chinese and Japanese
/// characters count twice.
std::string ShownName(std::string_view name);

}  // namespace orvandel
