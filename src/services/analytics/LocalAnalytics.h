/*
 * Declares four local services, each with an EventFile of its own, so their logs stay apart. Most
 * calls just write a line; those that must answer draw on state set beforehand through public
 * fields, which can be changed between calls to play out failures. None of them checks that it was
 * started or initialized before it writes.
 */
#pragma once

#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventFile.h"

// Stand-ins that write what they are told into the data folder and send nothing off the machine. Their public fields
// say how they answer.
namespace orvandel {

class LocalAttribution final : public AttributionService {
public:
    // Picks which receiver callback Start leads to; Silence plays a service that does not reply.
    enum class Answer { ConversionData, Failure, Silence };

    LocalAttribution();

    void Init(std::string_view developerKey, std::string_view appId, AttributionReceiver receiver) override;
    void Start() override;
    void SendEvent(std::string_view name, const Value& params) override { file.WriteEvent(name, params); }
    std::string InstallId() override;

    Answer answer = Answer::ConversionData;
    /// "conversion_data" of the settings file, or else that of an organic install.
    Value conversionData;

private:
    EventFile file{"attribution"};
    // Empty until Init, and replaced as a whole by a further Init.
    AttributionReceiver receiver;
};

class LocalSocial final : public SocialService {
public:
    void Init(Callback<> done) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { file.Write({{"activate_app", true}}); }
    void LogAppEvent(std::string_view name, const Value& params) override { file.WriteEvent(name, params); }

private:
    Object life;
    EventFile file{"social"};
    // Turns true in the task that Init posts, just before `done` is called, so it is still false
    // when Init returns.
    bool initialized = false;
};

class LocalAppAnalytics final : public AppAnalyticsService {
public:
    LocalAppAnalytics();

    void CheckDependencies(Callback<bool> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const Value& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void SetDefaults(Value values, Callback<> done) override;
    void Fetch(Callback<const FetchResult&> done) override;
    // Copies the set, so a later Fetch does not touch the values in force until the next Activate.
    // Before any successful fetch the set is empty and the defaults answer.
    void Activate() override { active = fetched; }
    std::string RemoteValue(std::string_view key) const override;

    // Read at the moment CheckDependencies is called, whereas fetchResult is read when the fetch
    // answers.
    bool available = true;
    // Passed on unchanged to whoever fetches. Its status alone decides whether remoteValues are
    // taken over; `completed` plays no part in that.
    FetchResult fetchResult;
    /// What a fetch brings: "remote_values" of the settings file.
    Value remoteValues;

private:
    Object life;
    EventFile file{"app"};
    Value defaults, fetched, active;
    // On from the start. While off, events and user properties are dropped, not kept for later.
    bool collecting = true;
};

class LocalProductAnalytics final : public ProductAnalyticsService {
public:
    void Start(ProductAnalyticsSettings settings) override;
    void EnableAutoTrack() override { file.Write({{"auto_track", true}}); }
    void SetDynamicSuperProperties(std::function<Value()> provider) override { superProperties = std::move(provider); }
    void Track(std::string_view name, const Value& params) override;

    void UserSet(std::string_view name, const Value& value) override { WriteProperty("user_set", name, value); }
    void UserSetOnce(std::string_view name, const Value& value) override {
        WriteProperty("user_set_once", name, value);
    }
    void UserAdd(std::string_view name, const Value& amount) override { WriteProperty("user_add", name, amount); }
    void Login(std::string_view accountId) override { file.Write({{"login", accountId}}); }

private:
    // Logs the operation as it was asked for and works out no result: UserAdd writes the amount,
    // not a sum, and UserSetOnce writes a line at every call.
    void WriteProperty(std::string operation, std::string_view name, const Value& value) const;

    EventFile file{"product"};
    // May be empty, in which case Track adds nothing. Otherwise it is called anew for each tracked
    // event.
    std::function<Value()> superProperties;
};

}  // namespace orvandel
