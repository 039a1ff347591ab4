/*
 * Prefixes a feature's path with the team API base, adds the player's token, and hands the request
 * to RequestApiManager with a completion that first looks at the answer's code and then runs the
 * caller's.
 */
#include "core/net/RequestManager.h"

#include <fmt/format.h>

#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"

namespace orvandel {
namespace {

// The wrapper belongs to App::Owner() and not to the caller, so the code is still handled once the
// caller is gone. A login that the answer voids is already cleared when the caller's completion
// runs.
RequestCompletion AfterCommonCodes(RequestCompletion completion) {
    return {App::Owner(), [completion = std::move(completion)](bool success, const std::string& text) {
                RequestManager::HandleResponseCode(success, text);
                completion(success, text);
            }};
}

}  // namespace

RequestManager::RequestManager() : kApi(GameConfigKey::kTeamAPIURL()) {}

void RequestManager::Get(std::string_view url, const Value& param, RequestCompletion completion) const {
    RequestApiManager::Instance().Get(ToBaseUrl(url), param, AfterCommonCodes(std::move(completion)));
}

void RequestManager::Post(std::string_view url, const Value& param, RequestCompletion completion) const {
    RequestApiManager::Instance().Post(ToBaseUrl(url), param, AfterCommonCodes(std::move(completion)));
}

std::string RequestManager::ToBaseUrl(std::string_view url) const {
    return fmt::format("{}{}?t={}", kApi, url, GameUserData::Instance().GetUserToken());
}

void RequestManager::HandleResponseCode(bool success, const std::string& text) {
    if (!success) return;
    // Text that does not parse falls back to code 0 and so causes no action here.
    const int code = RequestApiManager::JsonDeserializeObject<BaseResponse>(text).value_or(BaseResponse{}).code;
    if (code == isNoLogin) {
        GameUserData::Instance().ClearLogin();
    } else if (code == isNoTeamCode) {
        OnNoTeamAnswer->Raise();
    } else if (code != 0) {
        ExDebug::Debug(fmt::format("错误码：{}", code), Tags::FixBug);
    }
}

}  // namespace orvandel
