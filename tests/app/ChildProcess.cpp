/*
 * Starts a program with posix_spawn and collects what it prints through a single pipe shared by
 * stdout and stderr. The environment is rebuilt first, then the pipe is read to its end, and only
 * then is the child waited for. That order matters: a child that fills the pipe while nobody reads
 * would block and never exit.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace pairlink::test {

ChildResult RunChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& set,
                     const std::string& cwd) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (!set.count(name)) env.push_back(entry);
    }
    for (auto& [name, value] : set)
        if (!value.empty()) env.push_back(name + "=" + value);
    // These pointers borrow from argv and env, which must stay unchanged until the spawn. Both
    // arrays end in a null pointer.
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int pipeFd[2];
    ChildResult result;
    if (pipe(pipeFd) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a write end, the read loop below would never see the end of the
    // output.
    close(pipeFd[1]);
    if (spawned != 0) {
        close(pipeFd[0]);
        result.output = std::string("cannot start ") + args[0] + ": " + std::strerror(spawned);
        return result;
    }
    char buf[4096];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) result.output.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus its number, so SIGTERM (15) gives 143.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace pairlink::test
