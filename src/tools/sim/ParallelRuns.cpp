/*
 * Runs numbered jobs in forked child processes, at most one per hardware thread at a time, and
 * collects their texts through pipes. Results are stored by job number, so their order doesn't
 * depend on which child ends first.
 */
#include "tools/sim/ParallelRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace pairlink::sim {
namespace {
struct Child {
    pid_t pid = -1;
    int fd = -1;
    int job = 0;
};

// Everything the child wrote, until it closes its end.
std::string ReadAll(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

void WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        // A write may take only part of the text, so the loop goes on from where it stopped.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
}
}  // namespace

std::vector<std::string> RunInParallel(int count, const std::function<std::string(int)>& job) {
    std::vector<std::string> results(static_cast<size_t>(std::max(0, count)));
    const int width = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<Child> running;
    // Reads before waiting: a child with more text than the pipe holds can't exit until someone
    // drains it.
    auto reap = [&](Child& c) {
        results[static_cast<size_t>(c.job)] = ReadAll(c.fd);
        close(c.fd);
        int status = 0;
        waitpid(c.pid, &status, 0);
    };
    for (int next = 0; next < count; ++next) {
        if (static_cast<int>(running.size()) >= width) {
            reap(running.front());
            running.erase(running.begin());
        }
        int fds[2];
        if (pipe(fds) != 0) {
            results[static_cast<size_t>(next)] = job(next);
            continue;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            WriteAll(fds[1], job(next));
            close(fds[1]);
            // Leaves without the exit handlers and stream flushing inherited from the parent,
            // which would otherwise run twice.
            _exit(0);
        }
        // The parent must drop its write end, or ReadAll would never see the end of the text.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            results[static_cast<size_t>(next)] = job(next);
            continue;
        }
        running.push_back({pid, fds[0], next});
    }
    for (Child& c : running) reap(c);
    return results;
}

}  // namespace pairlink::sim
