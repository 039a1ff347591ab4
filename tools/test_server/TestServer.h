#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

namespace orvandel {

namespace server {
class Server;
}

/// A folder that is removed with everything in it.
class ScratchServerFolder {
public:
    ScratchServerFolder();
    /// Another's folder, which stays when this goes; a fresh one of its own when `borrowed` is empty.
    explicit ScratchServerFolder(std::filesystem::path borrowed);
    ScratchServerFolder(const ScratchServerFolder&) = delete;
    ~ScratchServerFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path SettingsPath() const { return path / "client-settings.json"; }
    /// `json` holds the members of server.json that are not to have their default.
    void Configure(std::string_view json) const;

private:
    std::filesystem::path path;
    bool owned = true;
};

/// The real server inside this process, on a free port and a fresh folder, with a clock that moves only when told to.
class TestServer {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// `config` holds the members of server.json that are not to have their default. Given a `folder`, the server
    /// carries on with the data that another left there.
    explicit TestServer(std::string_view config = "{}", TimePoint start = std::chrono::system_clock::now(),
                        const std::filesystem::path& folder = {});
    ~TestServer();

    /// For the game's `--settings`, and for a `TestClient`.
    std::filesystem::path SettingsPath() const { return folder.SettingsPath(); }
    const std::filesystem::path& Folder() const { return folder.Path(); }
    int Port() const { return port; }

    TimePoint Now() const { return now; }
    void SetTime(TimePoint time) { now = time; }
    void Advance(TimePoint::duration time) { now = Now() + time; }

    /// Connections are refused until `Start`, which brings the server back with its port, keys and data.
    void Stop();
    void Start();
    /// Stops, replaces server.json and starts.
    void Reconfigure(std::string_view config);

private:
    ScratchServerFolder folder;
    std::atomic<TimePoint> now;
    int port = 0;
    std::unique_ptr<server::Server> running;
};

/// The program `orvandel-server` as a child process, on a free port.
class ServerProcess {
public:
    /// Returns once it is listening; throws when it ends before that. `openFiles`, when given, is the most files that
    /// the process may ever have open.
    explicit ServerProcess(const ScratchServerFolder& folder, int openFiles = 0);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    int Pid() const { return pid; }
    /// Sends `signal` and waits. Returns the exit code, or -1 when the signal killed it.
    int End(int signal);

private:
    int pid = 0;
};

}  // namespace orvandel
