#include "core/net/ServedClaim.h"

#include <fmt/format.h>

#include <set>

#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/device/WallClock.h"
#include "engine/scene/PerRun.h"
#include "engine/storage/Json.h"
#include "protocol/Records.h"

namespace orvandel {
namespace {

/// What every paying endpoint answers.
struct Granted {
    int code = 0;
    protocol::RewardRecord<int> data;

    static void Describe(auto& self, auto& visit) {
        visit("code", self.code);
        visit("data", self.data);
    }
};

/// The tokens of the claims that this run has sent and that wait for their answer: sending one of them again would
/// only race it.
PerRun<std::set<std::string>> underWay;

/// {token: {"path", "parameters", "boosters_only", "price", "reason"}}, with the serial of the last token drawn in
/// "serial".
Value Stored() {
    Value claims = ParseJson(App::Prefs().GetString(StoredKeys::ServedClaims)).value_or(Value());
    return claims.IsObject() ? claims : Value(Value::Object{});
}

void Store(const Value& claims) { App::Prefs().SetString(StoredKeys::ServedClaims, WriteJson(claims)); }

/// The wall clock keeps apart the tokens of a device whose preferences began anew; the serial those of one run.
std::string NewToken(Value& claims) {
    const int64_t serial = claims["serial"].AsInt64() + 1;
    claims["serial"] = serial;
    return fmt::format("{}c{}", static_cast<int64_t>(App::Clock().UnixTime() * 1000), serial);
}

/// True when the claim was still stored, and now is not. Inside a batch.
bool Strike(const std::string& token) {
    Value claims = Stored();
    if (!claims.Has(token)) return false;
    claims.Remove(token);
    Store(claims);
    return true;
}

bool IsGranted(const std::string& text) {
    return RequestApiManager::JsonDeserializeObject<Granted>(text).value_or(Granted{.code = -1}).code == 0;
}

/// `again` only asks what became of the claim.
void Send(const RequestManager& requests, const std::string& token, const Value& claim, bool again,
          RequestCompletion completion) {
    Value parameters = claim["parameters"];
    parameters["claim"] = token;
    if (again) parameters["again"] = true;
    underWay->insert(token);
    const auto onAnswer = [token, price = claim["price"].AsInt(), reason = claim["reason"].AsInt(),
                           completion = std::move(completion)](bool success, const std::string& text) {
        underWay->erase(token);
        if (!success) return completion(false, text);
        const Preferences::Batch together(App::Prefs());
        if (!Strike(token)) return completion(false, "");
        if (price > 0 && IsGranted(text)) {
            CoinsManager::Instance().TrackCoinsChange(-price, static_cast<CoinsChangeReason>(reason));
            CoinsManager::Instance().RemoveCoins(price, true);
        }
        completion(true, text);
    };
    requests.Post(claim["path"].AsString(), parameters, {App::Owner(), onAnswer});
}

void CreditGranted(bool boostersOnly, bool success, const std::string& text) {
    if (!success) return;
    if (!IsGranted(text)) return;
    const protocol::RewardRecord<int> reward = RequestApiManager::JsonDeserializeObject<Granted>(text)->data;
    if (!boostersOnly) CoinsManager::Instance().AddCoins(reward.gold);
    GameUserData::Instance().AddRewardModel({.tip = reward.tip_count, .freeze = reward.freeze_count});
}

}  // namespace

void ServedClaim::Post(const RequestManager& requests, std::string_view path, Value parameters, Terms terms,
                       RequestCompletion completion) {
    Value claims = Stored();
    const std::string token = NewToken(claims);
    Value& claim = claims[token];
    claim["path"] = path;
    claim["parameters"] = std::move(parameters);
    claim["boosters_only"] = terms.boostersOnly;
    claim["price"] = terms.price;
    claim["reason"] = terms.reason;
    Store(claims);
    Send(requests, token, claim, false, std::move(completion));
}

void ServedClaim::SendLeftAgain() {
    if (!GameUserData::Instance().HasLogin()) return;
    const RequestManager requests;
    const Value claims = Stored();
    for (const auto& [token, claim] : claims.Members()) {
        if (!claim.IsObject() || underWay->contains(token)) continue;  // the serial, or one this run waits for
        Send(requests, token, claim, claim["price"].AsInt() > 0,
             {App::Owner(), std::bind_front(CreditGranted, claim["boosters_only"].AsBool())});
    }
}

}  // namespace orvandel
