#pragma once

#include <string_view>

/// The keys that the stand-in services of a desktop build keep in `prefs.db`. The game's registry of stored keys
/// lists them too, so that no key of the game takes their texts.
namespace orvandel::ServiceKeys {

inline constexpr std::string_view StoreUngranted = "PretendStoreUngranted";
inline constexpr std::string_view BestScore = "LocalGames.BestScore";
inline constexpr std::string_view InstallId = "LocalAttribution.InstallId";

}  // namespace orvandel::ServiceKeys
