#include "services/analytics/LocalAnalytics.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/device/WallClock.h"
#include "engine/storage/Json.h"
#include "services/ServiceKeys.h"

namespace orvandel {
namespace {

constexpr std::string_view kInstallIdKey = ServiceKeys::InstallId;

// Holds its own copy of the answer, so a field changed after the call does not alter what is
// delivered.
void AnswerLater(auto callback, auto answer) {
    App::Post({App::Owner(), [callback, answer] { callback(answer); }});
}

}  // namespace

LocalAttribution::LocalAttribution() : conversionData(App::Settings()["conversion_data"]) {
    if (!conversionData.IsObject()) conversionData = {{"af_status", "Organic"}};
}

void LocalAttribution::Init(std::string_view, std::string_view, AttributionReceiver given) {
    receiver = std::move(given);
}

// Needs Init first, which supplies the receiver. With Answer::Silence neither line applies and
// nothing is posted.
void LocalAttribution::Start() {
    if (answer == Answer::ConversionData) AnswerLater(receiver.onConversionDataSuccess, WriteJson(conversionData));
    if (answer == Answer::Failure) AnswerLater(receiver.onConversionDataFail, std::string("unreachable"));
}

std::string LocalAttribution::InstallId() {
    Preferences& prefs = App::Prefs();
    // Made from the clock on the first request and stored, so later calls return the same id: a
    // clock at 1700000000 gives "local-1700000000".
    if (!prefs.HasKey(kInstallIdKey))
        prefs.SetString(kInstallIdKey, fmt::format("local-{}", App::Clock().UnixSeconds()));
    return prefs.GetString(kInstallIdKey);
}

void LocalSocial::Init(Callback<> done) {
    App::Post({life, [this, done] {
                   initialized = true;
                   done();
               }});
}

LocalAppAnalytics::LocalAppAnalytics() : remoteValues(App::Settings()["remote_values"]) {}

void LocalAppAnalytics::CheckDependencies(Callback<bool> done) { AnswerLater(std::move(done), available); }

void LocalAppAnalytics::LogEvent(std::string_view name, const Value& params) {
    if (collecting) file.WriteEvent(name, params);
}

void LocalAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (collecting) file.Write({{"user_property", name}, {"value", value}});
}

// The defaults count at once; only the notice of it waits.
void LocalAppAnalytics::SetDefaults(Value values, Callback<> done) {
    defaults = std::move(values);
    App::Post(std::move(done));
}

void LocalAppAnalytics::Fetch(Callback<const FetchResult&> done) {
    App::Post({life, [this, done] {
                   // A fetch that does not succeed leaves the earlier fetched values in place, and
                   // a later Activate uses those.
                   if (fetchResult.status == FetchResult::Status::Success) fetched = remoteValues;
                   done(fetchResult);
               }});
}

std::string LocalAppAnalytics::RemoteValue(std::string_view key) const {
    const Value& value = active.Has(key) ? active[key] : defaults[key];
    // A settings file may hold an object as it is, rather than as a text full of escapes.
    return value.IsObject() ? WriteJson(value) : value.AsString();
}

void LocalProductAnalytics::Start(ProductAnalyticsSettings settings) {
    file.Write({{"start", settings.developerMode ? "developer" : "release"}});
}

void LocalProductAnalytics::Track(std::string_view name, const Value& params) {
    Value properties = params;
    const Value shared = superProperties ? superProperties() : Value();
    // Fills gaps only, so the event's own value wins: {"level": 5} with shared {"level": 4,
    // "coins": 10} is written as level 5 and coins 10.
    for (const auto& [key, value] : shared.Members()) {
        if (!properties.Has(key)) properties[key] = value;
    }
    file.WriteEvent(name, properties);
}

void LocalProductAnalytics::WriteProperty(std::string operation, std::string_view name, const Value& value) const {
    file.Write({{std::move(operation), name}, {"value", value}});
}

}  // namespace orvandel
