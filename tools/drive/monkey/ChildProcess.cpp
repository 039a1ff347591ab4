/*
 * Forks a child that runs the body and sends its lines back through a pipe, while the parent reads
 * them and learns how the child ended. A pid of 0 in the parent means that the child has been
 * reaped and the pipe closed, which lets Kill and Wait be called again without effect.
 */
#include "drive/monkey/ChildProcess.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <utility>

#include "engine/base/Assets.h"

namespace orvandel {
namespace {

constexpr int kLongestSilenceMilliseconds = 180'000;

}  // namespace

ChildProcess::ChildProcess(const std::function<bool(const Say&)>& body) {
    int ends[2];
    // What is still buffered would be printed by both.
    std::fflush(nullptr);
    if (pipe(ends) != 0 || (pid = fork()) < 0) throw FatalError("No process can be started.");
    // Each side closes the end it does not use. If the parent kept the writing end, read() would
    // never report the end of the child's output.
    close(ends[pid == 0 ? 0 : 1]);
    if (pid != 0) {
        lines = ends[0];
        return;
    }

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    // Writes straight to the pipe without a buffer, so lines sent before a crash still arrive.
    const Say say = [&](std::string_view line) { dprintf(ends[1], "%.*s\n", int(line.size()), line.data()); };
    bool succeeded = false;
    try {
        succeeded = body(say);
    } catch (const std::exception& error) {
        say(fmt::format("exception: {}", error.what()));
    }
    // An orderly exit, because that is when the sanitizer looks for leaks.
    std::exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::optional<std::string> ChildProcess::ReadLine() {
    // One read may bring several lines or part of one; the remainder stays in `unread` for the
    // next call. Text without a final newline is not returned.
    while (unread.find('\n') == unread.npos) {
        if (pid == 0) return std::nullopt;
        if (pollfd wanted{lines, POLLIN, 0}; poll(&wanted, 1, kLongestSilenceMilliseconds) == 0) {
            // Kill comes first because its Wait stores the signal's name in `ending`, which is
            // then replaced by the real cause.
            Kill();
            ending = "it hangs";
            return std::nullopt;
        }
        char block[4096];
        const ssize_t count = read(lines, block, sizeof block);
        if (count <= 0) return std::nullopt;
        unread.append(block, count);
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::Kill() {
    if (pid != 0) kill(pid, SIGKILL);
    Wait();
}

std::string ChildProcess::Wait() {
    if (pid == 0) return ending;
    int status = 0;
    // The pid is cleared as it is passed on, so a later call cannot wait for, or kill, another
    // process that has been given the same number.
    waitpid(std::exchange(pid, 0), &status, 0);
    close(lines);
    if (WIFSIGNALED(status)) ending = strsignal(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) ending = fmt::format("exit code {}", WEXITSTATUS(status));
    return ending;
}

}  // namespace orvandel
