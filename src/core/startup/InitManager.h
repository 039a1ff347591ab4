#pragma once

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// Starts the services, and on its first frame reports the launch.
class InitManager final : public Singleton<InitManager> {
public:
    /// The preference that holds the date of the last launch.
    static constexpr std::string_view LastInitTime = StoredKeys::LastInitTime;

    /// Acts once a run.
    void Init();

private:
    void OnFirstFrame() override;

    bool isInited = false;
};

}  // namespace orvandel
