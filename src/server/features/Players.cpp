/*
 * Turns a request's token or device digest into a player, and a player into the answer the game
 * reads. Signing in and registering hash the digest through one function, so what is stored at
 * registration matches what a later token yields. Registering and modifying share one reading of
 * the progress fields, over a player that already holds the values to fall back on. Modifying also
 * hands the new star total to the scoring before the player is saved.
 */
#include "server/features/Players.h"

#include <fmt/format.h>

#include "protocol/Encoding.h"
#include "protocol/Records.h"
#include "server/features/Scoring.h"

namespace orvandel::server {
namespace {

constexpr size_t kDigestLength = 32;

/// A digest is its device's password, so only a hash of it is stored. It is random enough to need no salt.
std::optional<std::string> HashOfDigest(std::string_view digest) {
    // The 32 hexadecimal digits make 16 bytes, and the hash is taken over those bytes, not over
    // the text. Any other length is turned down before decoding.
    const auto bytes = digest.size() == kDigestLength ? protocol::FromHex(digest) : std::nullopt;
    if (!bytes) return std::nullopt;
    return protocol::ToBase64(protocol::Sha256(*bytes));
}

// For "7-ab" this is "ab". Without a dash, find gives npos, npos + 1 wraps to 0, and the whole
// token comes back.
std::string_view DigestIn(std::string_view token) { return token.substr(token.find('-') + 1); }

Player WithProgress(Player player, const Request& request) {
    player.nickname = request.Words("nickname", 3, 12, player.nickname);
    player.gold = request.Number("gold", kLargestNumber, player.gold);
    player.level = request.Number("level", kHighestLevel, player.level);
    player.star = request.Number("star", kLargestNumber, player.star);
    player.tips = request.Number("tip_count", kLargestNumber, player.tips);
    player.freezes = request.Number("freeze_count", kLargestNumber, player.freezes);
    player.treasureChest = request.Number("treasure_chest", kLargestNumber, player.treasureChest);
    return player;
}

Answer DescribeSelf(const Player& player, std::string_view digest) {
    return {.data = Described(protocol::SelfRecord<int64_t>{.id = player.id,
                                                            .device_id = std::string(digest),
                                                            .nickname = player.nickname,
                                                            .gold = player.gold,
                                                            .level = player.level,
                                                            .star = player.star,
                                                            .freeze_count = player.freezes,
                                                            .tip_count = player.tips,
                                                            .country_code = player.country,
                                                            .treasure_chest = player.treasureChest})};
}

}  // namespace

std::optional<Credentials> ReadToken(std::string_view token) {
    const auto id = ParseNumber(token.substr(0, token.find('-')));
    auto hash = id ? HashOfDigest(DigestIn(token)) : std::nullopt;
    if (!hash) return std::nullopt;
    return Credentials{*id, std::move(*hash)};
}

Player Authenticate(Call& call) {
    const auto credentials = ReadToken(call.request.Token());
    auto player = credentials ? call.store.FindPlayer(credentials->id, credentials->deviceHash) : std::nullopt;
    if (!player) throw Refusal(Code::NoLogin, "not logged in");
    return std::move(*player);
}

Answer RegisterPlayer(Call& call) {
    const std::string digest = call.request.Text("device_id");
    const auto hash = HashOfDigest(digest);
    if (!hash) throw Refusal(Code::BadRequest, "device_id must be 32 hexadecimal digits");
    if (const auto known = call.db.Number("SELECT id FROM players WHERE device_hash = ?", *hash))
        return DescribeSelf(call.store.FindPlayer(*known).value(), digest);

    Player player = call.store.AddPlayer(*hash, call.config.country);
    // Six digits at most keep the name within the 12 characters that WithProgress allows: id
    // 12345678 becomes Player345678.
    player.nickname = fmt::format("Player{}", player.id % 1'000'000);
    player.level = 1;
    player = WithProgress(player, call.request);
    call.store.Save(player);
    return DescribeSelf(player, digest);
}

Answer ModifyPlayer(Call& call) {
    const Player player = WithProgress(call.player, call.request);
    // Scoring must precede the save: it measures the gain from the star total still in call.player
    // and in the players table, and entering starts a peak from that old total. With 42 stored and
    // 50 sent, 8 must count.
    ScoreStars(call, player.star);
    call.store.Save(player);
    return {};
}

Answer ViewSelf(Call& call) { return DescribeSelf(call.player, DigestIn(call.request.Token())); }

}  // namespace orvandel::server
