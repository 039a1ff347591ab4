#pragma once

#include "core/net/RequestApiManager.h"
#include "protocol/AnswerHead.h"

namespace orvandel {

/// How an online feature talks to the server: by logical path, with the player's token. The answer codes that concern
/// every feature are acted on before the completion runs, and even when its owner is gone.
class RequestManager {
public:
    static constexpr int isNoLogin = 1001;
    /// The answer's message is meant for the caller.
    static constexpr int isMessage = 5001;
    static constexpr int isNoTeamCode = 5200;
    /// The application to a closed team awaits approval.
    static constexpr int isWaiitingCode = 5201;
    static constexpr int isRejectCode = 5202;

    /// What every answer holds. An answer without a code concerns no feature, so it reads as 0.
    using BaseResponse = protocol::AnswerHead<0>;

    /// Raised for an answer with `isNoTeamCode`, before its completion runs. The team page listens, and acts on it only
    /// while it believes the player to be in a team.
    static inline StaticEvent<> OnNoTeamAnswer;

    RequestManager();

    /// `url` is a path without a query, such as "/v1/team/list".
    void Get(std::string_view url, const Value& param, RequestCompletion completion) const;
    void Post(std::string_view url, const Value& param, RequestCompletion completion) const;
    std::string ToBaseUrl(std::string_view url) const;
    static void HandleResponseCode(bool success, const std::string& text);

    /// The team API base.
    const std::string kApi;
};

}  // namespace orvandel
