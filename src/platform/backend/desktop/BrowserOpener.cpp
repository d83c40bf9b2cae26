/*
 * Starts the opener as a child process with its standard streams on /dev/null, then leaves a
 * detached thread to wait for it, so the caller returns at once.
 */
#include "platform/backend/desktop/BrowserOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace pl {

bool OpenInBrowser(const std::string& address, const std::string& program) {
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&io, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    // argv needs writable strings, which these copies provide for the length of the call.
    std::string name = program, arg = address;
    char* argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno. Zero means the program started, not that a
    // page appeared.
    const int err = posix_spawnp(&pid, name.c_str(), &io, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&io);
    if (err != 0) {
        Log::Error("The address " + address + " cannot be shown: " + program + " cannot be started (" +
                   std::strerror(err) + ")");
        return false;
    }
    // Collected when it ends, so that no finished opener lingers beside the game.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, which is then simply repeated.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace pl
