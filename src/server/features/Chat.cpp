/*
 * Keeps the team chat and the trade in boosters that runs through it. Notices, applications and
 * asks are all rows of messages, written and trimmed by Post. An ask leads to HelpTeammate, which
 * records the helper in helps and puts a row into gifts for the asker. The gift stays there until
 * one of the receiving calls deletes it and answers with its contents.
 */
#include "server/features/Chat.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/features/Players.h"

namespace orvandel::server {
namespace {

constexpr int64_t kKeptMessages = 100;
constexpr int64_t kListedGifts = 100;
constexpr int64_t kHelpsPerAsk = 3;

// These values are what the game sends as "type", and they are stored unchanged as the detail of
// an ask and the booster of a gift.
constexpr int64_t kTip = 1, kFreeze = 2;

struct Message {
    int64_t id = 0;
    MessageType type{};
    // What `detail` holds depends on the type: the Notice value for a notice, the booster for an
    // ask, and 0 for an application.
    int64_t detail = 0, milliseconds = 0;
    int64_t senderId = 0;
    // Filled from the store after the query, not by it.
    std::string nickname, country;
    int64_t helps = 0;
    bool helpedByCaller = false;
};

void Post(Call& call, int64_t teamId, int64_t playerId, MessageType type, int64_t detail) {
    // The game finds the last message it has read by its time, so no two of a team may share one.
    const auto latest =
        call.db.Number("SELECT milliseconds FROM messages WHERE team_id = ? ORDER BY id DESC LIMIT 1", teamId);
    // Taking at least the latest time plus one also keeps times rising with ids when the clock
    // lags: after a message at 5000, one posted at 4990 is stored as 5001.
    call.db.Run("INSERT INTO messages (team_id, player_id, type, detail, milliseconds) VALUES (?, ?, ?, ?, ?)", teamId,
                playerId, type, detail, std::max(call.milliseconds, latest.value_or(0) + 1));
    // A notice falls out of the latest messages, but an open ask or application is pushed out only by others of its
    // kind, or else anybody could wipe them by joining and leaving a few dozen times.
    call.db.Run(
        "DELETE FROM messages WHERE team_id = ?1 AND type = ?3 AND id <= "
        "(SELECT id FROM messages WHERE team_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        teamId, kKeptMessages, MessageType::Notice);
    // A notice cannot raise the number of asks and applications, so they need no trimming.
    if (type == MessageType::Notice) return;
    // The offset of 100 finds the 101st newest row of these kinds, and that row and all older ones
    // go. With fewer rows the subquery is NULL and nothing is deleted. As the two limits are
    // separate, a team can hold 200 rows: 100 asks and applications followed by 100 notices.
    call.db.Run(
        "DELETE FROM messages WHERE team_id = ?1 AND type <> ?3 AND id <= "
        "(SELECT id FROM messages WHERE team_id = ?1 AND type <> ?3 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        teamId, kKeptMessages, MessageType::Notice);
}

JsonText DescribeBody(const Message& message, const JsonText& sender) {
    if (message.type == MessageType::Notice) return Object({{"sub_type", message.detail}});
    if (message.type == MessageType::Application) return Object({});
    const JsonText progress = Object({
        {"id", message.id},
        {"user_id", message.senderId},
        {"type", message.detail},
        {"current_amount", message.helps},
        {"max_amount", kHelpsPerAsk},
        {"user", sender},
    });
    // The ask's message id doubles as its help id, which the game sends back to HelpTeammate.
    return Object({{"help_id", message.id}, {"is_clicked", message.helpedByCaller}, {"data", progress}});
}

JsonText DescribeMessage(const Message& message) {
    const JsonText sender = DescribeUser(message.senderId, message.nickname, message.country);
    // The time is written as seconds with exactly three decimals, so 12007 milliseconds become
    // 12.007. Without the padding they would read 12.7, and the times that Post keeps distinct
    // could collide.
    return Object({
        {"id", message.id},
        {"type", static_cast<int>(message.type)},
        {"create_time",
         JsonText::Raw(fmt::format("{}.{:03}", message.milliseconds / 1000, message.milliseconds % 1000))},
        {"user", sender},
        {"body", DescribeBody(message, sender)},
    });
}

Reward ContentsOf(const std::vector<int64_t>& boosters) {
    // Counts each kind, so boosters 1, 2, 1 make two tips and one freeze.
    return {.tips = std::ranges::count(boosters, kTip), .freezes = std::ranges::count(boosters, kFreeze)};
}

}  // namespace

void PostNotice(Call& call, const Team& team, const Player& player, Notice notice) {
    Post(call, team.id, player.id, MessageType::Notice, static_cast<int64_t>(notice));
}

void PostApplication(Call& call, const Team& team) {
    // Asking to join again while an application is open adds no row, so one player cannot push out
    // the applications of others.
    if (!call.db.Number("SELECT 1 FROM messages WHERE player_id = ? AND team_id = ? AND type = ?", call.player.id,
                        team.id, MessageType::Application))
        Post(call, team.id, call.player.id, MessageType::Application, 0);
}

void WithdrawMessages(Call& call, const Player& player, MessageType type) {
    call.db.Run("DELETE FROM messages WHERE player_id = ? AND type = ?", player.id, type);
}

Answer ListMessages(Call& call) {
    // The senders' names come from the players as the store has them, which spares the database a page for each.
    Rows rows = call.db.Query(
        "SELECT m.id, type, detail, milliseconds, player_id,"
        " iif(type = ?3, (SELECT count(*) FROM helps WHERE message_id = m.id), 0),"
        " iif(type = ?3, (SELECT 1 FROM helps WHERE message_id = m.id AND helper_id = ?2), 0)"
        " FROM messages m WHERE m.team_id = ?1 ORDER BY m.id DESC",
        call.OwnTeam().id, call.player.id, MessageType::Ask);
    std::vector<Message> messages;
    for (Message row;
         rows.Next(row.id, row.type, row.detail, row.milliseconds, row.senderId, row.helps, row.helpedByCaller);) {
        const auto sender = call.store.FindPlayer(row.senderId);
        // A message whose sender the store does not find is left out of the list.
        if (!sender) continue;
        row.nickname = sender->nickname;
        row.country = sender->country;
        messages.push_back(row);
    }
    return {.data = Array(messages, DescribeMessage)};
}

Answer AskForBooster(Call& call) {
    const Team team = call.OwnTeam();
    const int64_t booster = call.request.Id("type");
    if (booster != kTip && booster != kFreeze) throw Refusal(Code::BadRequest, "type must be 1 or 2");
    // The refusal's message is the number of seconds left: with `nextAsk` at 1000, a call at 940
    // gets "60", and one at 1000 passes. The time belongs to the player, so changing teams does
    // not shorten the wait.
    if (const int64_t wait = call.player.nextAsk - call.Seconds(); wait > 0)
        throw Refusal(Code::Message, std::to_string(wait));

    Post(call, team.id, call.player.id, MessageType::Ask, booster);
    call.player.nextAsk = call.Seconds() + call.config.askCooldown;
    call.store.Save(call.player);
    return {.data = Object({{"next_time", call.player.nextAsk}})};
}

Answer HelpTeammate(Call& call) {
    Team team = call.OwnTeam();
    const int64_t id = call.request.Id("help_id");
    int64_t askerId = 0, booster = 0;
    // Matching the team and the type as well gives the same answer for another team's ask, for
    // other messages and for an ask that has lapsed.
    if (!call.db
             .Query("SELECT player_id, detail FROM messages WHERE id = ? AND team_id = ? AND type = ?", id, team.id,
                    MessageType::Ask)
             .Next(askerId, booster))
        throw Refusal(Code::NotFound, "no such ask");
    if (askerId == call.player.id) throw Refusal(Code::Forbidden, "nobody helps their own ask");
    // The third helper still finds a count of 2 and passes; the fourth is refused.
    if (call.db.Number("SELECT count(*) FROM helps WHERE message_id = ?", id) >= kHelpsPerAsk)
        throw Refusal(Code::Conflict, "the ask is complete");
    // A second help by the same player is ignored by the insert and changes no row, which is how
    // it is noticed. This relies on helps holding a pair of message and helper only once.
    if (!call.db.Run("INSERT OR IGNORE INTO helps VALUES (?, ?)", id, call.player.id))
        throw Refusal(Code::Conflict, "helped already");

    call.db.Run("INSERT INTO gifts (player_id, sender_id, booster) VALUES (?, ?, ?)", askerId, call.player.id, booster);
    // The help counts for this week twice, once for the player and once for the team.
    call.player.helps.Add(call.Week());
    call.store.Save(call.player);
    team.helps.Add(call.Week());
    call.store.Save(team);
    return {.data = call.config.helpReward.ToJson()};
}

Answer ListGifts(Call& call) {
    struct Gift {
        int64_t id = 0, booster = 0;
        std::string sender;
    };
    std::vector<Gift> gifts;
    Rows rows = call.db.Query(
        "SELECT g.id, booster, nickname FROM gifts g JOIN players p ON p.id = sender_id"
        " WHERE player_id = ? ORDER BY g.id DESC LIMIT ?",
        call.player.id, kListedGifts);
    for (Gift row; rows.Next(row.id, row.booster, row.sender);) gifts.push_back(row);

    return {.data = Array(gifts, [](const Gift& gift) {
                return Object({{"id", gift.id}, {"user", Object({{"nickname", gift.sender}})}, {"type", gift.booster}});
            })};
}

Answer ReceiveGift(Call& call) {
    // Reading and removing the gift are one statement, so a gift cannot be taken twice. The player
    // id keeps callers to their own inbox.
    const auto boosters = call.db.Numbers("DELETE FROM gifts WHERE id = ? AND player_id = ? RETURNING booster",
                                          call.request.Id("help_record_id"), call.player.id);
    if (boosters.empty()) throw Refusal(Code::NotFound, "no such gift");
    return {.data = ContentsOf(boosters).ToJson()};
}

Answer ReceiveAllGifts(Call& call) {
    // This takes every gift, also those beyond the 100 that ListGifts shows. An empty inbox gives
    // an empty reward, not a refusal.
    const auto boosters = call.db.Numbers("DELETE FROM gifts WHERE player_id = ? RETURNING booster", call.player.id);
    return {.data = ContentsOf(boosters).ToJson()};
}

}  // namespace orvandel::server
