#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/PerRun.h"

namespace orvandel {

struct FetchResult;

/// Remote test groups. A player takes part in a test that is older than their install, or that is finished, and keeps
/// the group until the service names another.
class FirebaseAb {
public:
    /// The value that means no group.
    static constexpr std::string_view def = "default";

    static void InitializeFirebaseAB();
    /// The player's group in the test `key`, which was introduced after `version`.
    static std::string GetValue(std::string_view version, const std::string& key);
    static bool CheckFinish(const std::string& key);

    /// The running tests that the player is in, each with its group.
    static inline PerRun<std::map<std::string, std::string>> enterAbDic;

private:
    static void OnFetched(const FetchResult& result);
    static void CheckEnter(const std::string& key);
    static void SetEnetr(const std::string& key, std::string value) { (*enterAbDic)[key] = std::move(value); }
    static void InitFinish();

    /// The service has the defaults, so values may be read from it.
    static inline PerRun<bool> isSuccessActive;
    /// This run's fetch came to its end.
    static inline PerRun<bool> isLoadingFinish;
    static inline PerRun<std::map<std::string, bool>> finishDic;
    /// `finishDic` is from this run's fetch, not from the stored copy.
    static inline PerRun<bool> isTrueFinishInit;
};

}  // namespace orvandel
