#include "server/features/Claims.h"

namespace orvandel::server {
namespace {

constexpr size_t kLongestToken = 64;
/// A game asks again at its next start, before it claims anything else, so a few answers a player are plenty.
constexpr int64_t kKeptAnswers = 64;

}  // namespace

Answer ServeOnce(Call& call, Answer (*handle)(Call&)) {
    const std::string token = call.request.Words("claim", 1, kLongestToken, "");
    if (token.empty()) return handle(call);

    int64_t code = 0;
    std::string message, data;
    if (call.db.Query("SELECT code, message, data FROM claims WHERE player_id = ? AND token = ?", call.player.id, token)
            .Next(code, message, data))
        return {static_cast<Code>(code), message, data.empty() ? std::nullopt : std::optional(JsonText::Raw(data))};

    // A game that only asks what became of a claim it may have sent before it was cut short learns that there was
    // none, and that answer is kept too: a claim still on its way when it was asked about is not granted after.
    // A refusal throws, and so records nothing: sent again, the claim is tried anew.
    Answer answer = call.request.Flag("again", false) ? Answer{Code::NotFound, "no such claim"} : handle(call);
    call.db.Run("INSERT INTO claims (player_id, token, code, message, data) VALUES (?, ?, ?, ?, ?)", call.player.id,
                token, static_cast<int64_t>(answer.code), answer.message,
                answer.data ? answer.data->Text() : std::string());
    call.db.Run(
        "DELETE FROM claims WHERE player_id = ?1 AND id <= "
        "(SELECT id FROM claims WHERE player_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        call.player.id, kKeptAnswers);
    return answer;
}

}  // namespace orvandel::server
