#pragma once

#include "social/tournament/ActivityManager.h"

/// The simulated players of the local tournament.
namespace orvandel::Rivals {

inline constexpr int kCount = 49;
/// One name a line.
inline constexpr std::string_view kNameList = "Activity/name.txt";

/// A new field, with different names and their starting stars.
std::vector<ActivityManager::UserModel> Draw();
/// In every third minute, lets each rival who is behind the pace of its place gain stars.
void Advance(std::vector<ActivityManager::UserModel>& table, int secondsLeft);

}  // namespace orvandel::Rivals
