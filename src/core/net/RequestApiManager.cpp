/*
 * Sends every API call as a sealed POST to one entry path; the method, path, query and body that
 * the caller asked for travel inside the envelope. Request splits the address, builds the logical
 * request, seals it with a cipher made on first use and passes it to WebRequest. ReadAnswer later
 * unmasks the reply with the settings of that same cipher. An unusable address, a failed seal and
 * an unreadable answer all reach the completion as false with empty text, the first two before
 * Request returns.
 */
#include "core/net/RequestApiManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/data/AppInfo.h"
#include "core/data/GameConfigKey.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/device/Device.h"
#include "engine/device/WallClock.h"
#include "engine/net/HttpTransport.h"
#include "protocol/Envelope.h"

namespace orvandel {
namespace {

using enum RequestApiManager::MethodType;

constexpr double kTimeoutSeconds = 15;
// Indexed by the value of MethodType, so the order here has to follow the enum's.
constexpr std::string_view kMethodNames[] = {"GET", "POST", "PUT", "DELETE"};

// The path and query are views into the text given to SplitAddress, so an Address must not outlive
// that text. The host is a string of its own.
struct Address {
    std::string host;
    std::string_view path;
    std::string_view query;
};

Address SplitAddress(std::string_view url) {
    Address address{GameConfigKey::kAPIURL()};
    // The longer base wins, in case one begins with the other (ports 847 and 8470).
    const std::string teamBase = GameConfigKey::kTeamAPIURL();
    // A base that does not fit counts as 0, so an address that begins with neither keeps the main
    // host, and all its text up to the question mark becomes the path.
    const auto match = [&](const std::string& base) { return url.starts_with(base) ? base.size() : 0; };
    if (match(teamBase) > match(address.host)) address.host = teamBase;
    url.remove_prefix(match(address.host));

    const size_t mark = url.find('?');
    address.path = url.substr(0, mark);
    if (mark != url.npos) address.query = url.substr(mark + 1);
    return address;
}

// Never overwrites, so the order of the calls sets the precedence: a query handed in beats a pair
// from the address, which beats the install's values, and the parameters of a GET come last. A GET
// parameter named "language" therefore loses to the device's language.
void AddIfMissing(Value& object, std::string_view name, Value value) {
    if (!object.Has(name)) object[name] = std::move(value);
}

void AddMissingMembers(Value& object, const Value& additions) {
    for (const auto& [name, value] : additions.Members()) AddIfMissing(object, name, value);
}

/// The pairs of an address's query as they are written there, without URL decoding.
Value GetUrlParam(std::string_view addressQuery) {
    Value query;
    for (std::string_view pair : SplitAt(addressQuery, '&')) {
        const std::vector<std::string_view> pieces = SplitAt(pair, '=');
        // A pair without an equals sign is dropped, and of a name given twice the first value
        // stays.
        if (pieces.size() >= 2) AddIfMissing(query, pieces[0], pieces[1]);
    }
    return query;
}

/// Adds the pairs of the address and what every request says about the install.
Value ParameterWithURL(Value query, std::string_view addressQuery) {
    AddMissingMembers(query, GetUrlParam(addressQuery));
    AddIfMissing(query, "aq", App::Prefs().GetString(GameConfigKey::kAppsflyerStatus));
    AddIfMissing(query, "media", App::Prefs().GetString(GameConfigKey::kAppsflyerMedia));
    AddIfMissing(query, "language", App::GetDevice().SystemLanguageName());
    return query;
}

// Where the parameters go depends on the method: into "qy" for GET, beside "pt" and "mt" for
// DELETE, and into "bd" for POST and PUT. A GET of "/list?page=2" with a parameter size of 10 has
// "/list" as "pt", and a "qy" that holds page, size and the install's values.
Value LogicalRequest(RequestApiManager::MethodType method, std::string_view path, Value query, const Value& param) {
    Value request = {{"pt", path}, {"mt", kMethodNames[static_cast<size_t>(method)]}};
    if (method == GET) AddMissingMembers(query, param);
    if (method == DELETE) AddMissingMembers(request, param);
    if (method == POST || method == PUT) request["bd"] = param.Members();
    request["qy"] = std::move(query);
    return request;
}

/// Empty unless the body holds a masked answer.
std::string DecryptData(const protocol::EnvelopeSettings& settings, std::string_view httpBody) {
    const Value body = ParseJson(httpBody).value_or(Value());
    return body["data"].IsText() ? protocol::UnmaskAnswer(settings, body["data"].AsString()).value_or("") : "";
}

}  // namespace

// The sealer is built from the settings, so they must stay declared before it: members are
// initialised in the order of declaration.
struct RequestApiManager::Cipher {
    protocol::EnvelopeSettings settings;
    protocol::RequestSealer sealer{settings};
};

void RequestApiManager::Get(std::string_view url, const Value& param, RequestCompletion completion) {
    Request(GET, url, {}, param, std::move(completion));
}

void RequestApiManager::Post(std::string_view url, const Value& param, RequestCompletion completion) {
    Request(POST, url, {}, param, std::move(completion));
}

void RequestApiManager::Put(std::string_view url, const Value& param, RequestCompletion completion) {
    Request(PUT, url, {}, param, std::move(completion));
}

void RequestApiManager::Delete(std::string_view url, const Value& param, RequestCompletion completion) {
    Request(DELETE, url, {}, param, std::move(completion));
}

void RequestApiManager::Request(MethodType method, std::string_view url, Value query, const Value& param,
                                RequestCompletion completion) {
    const Address address = SplitAddress(url);
    if (address.host.empty() || address.path.empty()) return completion(false, {});

    const Value request = {
        {"od", LogicalRequest(method, address.path, ParameterWithURL(std::move(query), address.query), param)},
        {"tt", std::to_string(App::Clock().UnixSeconds())}};
    const std::optional<std::string> envelope = NetworkEncryptWithString(WriteJson(request));
    if (!envelope) return completion(false, {});
    WebRequest(address.host, std::string(address.path), *envelope, std::move(completion));
}

void RequestApiManager::InitKey() {
    // The settings are written out and parsed again because FromJson is given nlohmann's ordered
    // type, while the app holds them as a Value.
    const auto envelope = nlohmann::ordered_json::parse(WriteJson(App::Settings()["envelope"]));
    cipher = std::make_shared<Cipher>(protocol::EnvelopeSettings::FromJson(envelope));
}

std::optional<std::string> RequestApiManager::NetworkEncryptWithString(std::string_view request) {
    try {
        // Making the cipher inside the try lets a ProtocolError over the settings fail just this
        // request. The cipher then stays unset, and the next request tries to make it again.
        if (!cipher) InitKey();
        return cipher->sealer.Seal(request);
    } catch (const protocol::ProtocolError& error) {
        Log::Info(fmt::format("加密错误: {}", error.what()));
        return std::nullopt;
    }
}

void RequestApiManager::WebRequest(const std::string& host, std::string path, const std::string& envelope,
                                   RequestCompletion completion) {
    const std::string& userAgent = AppInfo::Instance().kUserAgent();
    Log::Info("User-Agent:" + MaskSecrets(userAgent));
    const auto finish = [this, path = std::move(path), completion](const HttpResponse& response) {
        const std::string text = ReadAnswer(path, response);
        // Empty text is the one sign of failure, so an answer that unmasks to nothing also counts
        // as failed.
        completion(!text.empty(), text);
    };
    App::Http().Send({.method = "POST",
                      .url = host + std::string(protocol::kEntryPath),
                      .headers = {{"Content-Type", "application/json"}, {"User-Agent", userAgent}},
                      .body = WriteJson({{"data", envelope}}),
                      .timeout = kTimeoutSeconds},
                     Callback<const HttpResponse&>(*this, finish));
}

/// Empty for every kind of failure.
std::string RequestApiManager::ReadAnswer(const std::string& path, const HttpResponse& response) const {
    if (!response.Ok()) {
        Log::Info(fmt::format("<color=#F55443>Request Error:</color>\n{}\n<color=#F55443>Error:</color>\n{}", path,
                              response.status == 0 ? response.error : fmt::format("HTTP {}", response.status)));
        return {};
    }
    // The cipher is set by now, since Request seals the envelope with it before anything is sent.
    std::string text = DecryptData(cipher->settings, response.body);
    if (!text.empty()) {
        Log::Info(fmt::format("<color=#4B7940>Request Done:</color>\n{}\n<color=#4B7940>DecryptStr:</color>\n{}", path,
                              MaskSecrets(text)));
    }
    return text;
}

// Takes its text by value, so only the logged copy is masked and ReadAnswer still returns the
// answer whole.
std::string RequestApiManager::MaskSecrets(std::string text) {
    const std::string& digest = AppInfo::Instance().kDeviceMd5;
    // The position need not move past a replacement: the stars put there no longer match the
    // digest, so the next search runs on to the next occurrence. As they are equal in number to
    // the digest's characters, the text keeps its length.
    for (size_t at = 0; (at = text.find(digest, at)) != text.npos;) text.replace(at, digest.size(), digest.size(), '*');
    return text;
}

}  // namespace orvandel
