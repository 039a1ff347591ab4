#pragma once

#include "core/Singleton.h"

namespace orvandel {

/// Starts the services, and on its first frame reports the launch.
class InitManager final : public Singleton<InitManager> {
public:
    /// The preference that holds the date of the last launch.
    static constexpr std::string_view LastInitTime = "LAST_INIT_TIME";

    /// Acts once a run.
    void Init();

private:
    void OnFirstFrame() override;

    bool isInited = false;
};

}  // namespace orvandel
