/*
 * Offers a server to test against, either inside the test's own process and on the test's clock,
 * or as a separate process that is ended with a signal. The scratch folder holds settings and
 * data, and is deleted afterwards if it was made here.
 */
#include "test_server/TestServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "server/Server.h"

namespace orvandel {

namespace fs = std::filesystem;

ScratchServerFolder::ScratchServerFolder() : ScratchServerFolder(fs::path()) {}

// `owned` is worked out from the member `path`, which must therefore be declared before it. An
// empty path asks for a new temporary folder.
ScratchServerFolder::ScratchServerFolder(fs::path borrowed) : path(std::move(borrowed)), owned(path.empty()) {
    if (!owned) return;
    std::string pattern = fs::temp_directory_path() / "orvandel-server-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

ScratchServerFolder::~ScratchServerFolder() {
    if (!owned) return;
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// The stream closes at the end of the statement, so the file is written out before a server starts
// on it.
void ScratchServerFolder::Configure(std::string_view json) const { std::ofstream(path / "server.json") << json; }

TestServer::TestServer(std::string_view config, TimePoint start, const fs::path& folder) : folder(folder), now(start) {
    Reconfigure(config);
}

TestServer::~TestServer() = default;

void TestServer::Stop() { running.reset(); }

void TestServer::Start() {
    if (running) return;
    running = std::make_unique<server::Server>(
        server::ServerOptions{.dataFolder = Folder(), .port = port, .clock = [this] { return Now(); }});
    // The port is kept, so that a restarted server asks for the same one again.
    port = running->Port();
}

void TestServer::Reconfigure(std::string_view config) {
    Stop();
    folder.Configure(config);
    Start();
}

ServerProcess::ServerProcess(const ScratchServerFolder& folder, int openFiles) {
    // The appearance of this file is the sign that the server is up, so one left from before must
    // go first.
    fs::remove(folder.SettingsPath());
    // Tests lie in bin/ and benchmarks in bench/, side by side.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "../bin/orvandel-server";
    const char* arguments[] = {program.c_str(), "--data", folder.Path().c_str(), "--port", "0", nullptr};
    if (openFiles > 0) {
        // Between the fork and the program only calls that are safe beside other threads.
        const rlimit files{static_cast<rlim_t>(openFiles), static_cast<rlim_t>(openFiles)};
        // `dup2` doesn't pass on the close-on-exec flag: the copy at standard output stays open in
        // the server, while this descriptor closes there.
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        pid = fork();
        if (pid == 0) {
            if (setrlimit(RLIMIT_NOFILE, &files) == 0 && dup2(quiet, STDOUT_FILENO) >= 0)
                execve(program.c_str(), const_cast<char**>(arguments), environ);
            _exit(127);
        }
        close(quiet);
        if (pid < 0) throw std::system_error(errno, std::generic_category(), program);
    } else {
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (error) throw std::system_error(error, std::generic_category(), program);
    }

    while (!fs::exists(folder.SettingsPath())) {
        // Zero means that the child still runs; its pid means that it has ended and is already
        // reaped.
        if (waitpid(pid, nullptr, WNOHANG) != 0) throw std::runtime_error("the server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

ServerProcess::~ServerProcess() { End(SIGTERM); }

int ServerProcess::End(int signal) {
    // A pid of 0 marks a server already ended, so a second call does nothing; `kill` with 0 would
    // signal the test's whole process group.
    if (pid == 0) return -1;
    int status = 0;
    kill(pid, signal);
    waitpid(pid, &status, 0);
    pid = 0;
    // A server that exits with 3 gives 3, and one ended by the signal itself gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace orvandel
