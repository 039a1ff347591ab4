#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "test_server/TestServer.h"

namespace orvandel {

/// Runs a function in a copy of this process, so that its crash, hang or leak can be reported rather than shared.
/// Make one only while this process has no other threads.
class ChildProcess {
public:
    /// Sends a line to the parent.
    using Say = std::function<void(std::string_view)>;

    /// The child succeeds when `body` returns true.
    explicit ChildProcess(const std::function<bool(const Say&)>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    /// Nothing once the child has ended. One that stays silent for minutes is killed.
    std::optional<std::string> ReadLine();
    void Kill();
    /// Waits for its end, and says what was wrong with that; an empty text for a success.
    std::string Wait();

private:
    /// The child's temporary files, which a killed child could not remove.
    ScratchServerFolder scratch;
    int pid = 0;
    int lines = -1;
    std::string unread;
    std::string ending;
};

}  // namespace orvandel
