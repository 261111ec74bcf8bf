/*
 * Runs work in forked children and gathers their output over pipes. Start makes a pipe and a
 * child, Collect polls the read ends and cuts what arrives into lines, and end of file on a pipe
 * is the sign that its child is finished. The caller checks HasRoom, as Start does not enforce the
 * limit.
 */
#include "game/app/ForkedWork.h"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taptail {

bool ForkedWork::Start(const std::function<void(int fd)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        setpgid(0, 0);
        work(fds[1]);
        // No destructors or buffered output of the parent's copy: just leave.
        _exit(0);
    }
    // Set on both sides of the fork, so the group exists whichever process runs first and StopAll
    // can signal it.
    setpgid(pid, pid);
    // With this end left open in the parent, the pipe would never report end of file.
    close(fds[1]);
    children_.push_back({pid, fds[0], {}});
    return true;
}

std::vector<std::string> ForkedWork::Collect(int timeoutMilliseconds) {
    std::vector<std::string> lines;
    if (children_.empty()) return lines;
    std::vector<pollfd> polls;
    for (const Child& child : children_) polls.push_back({child.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), timeoutMilliseconds) <= 0) return lines;
    std::vector<Child> still;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Child& child = children_[i];
        bool ended = false;
        if (polls[i].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[65536];
            // One read per ready child and call; anything left is picked up by the next Collect.
            const ssize_t got = read(child.fd, buffer, sizeof buffer);
            if (got > 0)
                child.pending.append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                ended = true;
            std::size_t newline;
            // "ab\ncd" yields the line "ab" and keeps "cd" until its newline arrives.
            while ((newline = child.pending.find('\n')) != std::string::npos) {
                lines.push_back(child.pending.substr(0, newline));
                child.pending.erase(0, newline + 1);
            }
        }
        if (ended) {
            close(child.fd);
            // Reaps the child, which would otherwise stay as a zombie.
            waitpid(child.pid, nullptr, 0);
        } else {
            still.push_back(std::move(child));
        }
    }
    children_ = std::move(still);
    return lines;
}

void ForkedWork::StopAll() {
    for (const Child& child : children_) {
        // A negative id signals the whole process group.
        kill(-child.pid, SIGKILL);
        close(child.fd);
        waitpid(child.pid, nullptr, 0);
    }
    children_.clear();
}

void ForkedWork::Send(int fd, const std::string& line) {
    const std::string whole = line + "\n";
    std::size_t sent = 0;
    // write may accept only part of the line, so the rest is sent again from where it stopped.
    while (sent < whole.size()) {
        const ssize_t wrote = write(fd, whole.data() + sent, whole.size() - sent);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        sent += static_cast<std::size_t>(wrote);
    }
}

bool ForkedWork::RunAndWait(const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then resumed.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace taptail
