#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace taptail {

// Pieces of work done in forked copies of this process, at most a given
// number at a time, each writing its findings as lines to a pipe of its own.
// A copy starts from this process's state as it is, so a run in progress can
// be carried on in several ways without being played again. Each copy leads
// a process group of its own: stopping it stops whatever it forked too.
class ForkedWork {
  public:
    explicit ForkedWork(int slots) : slots_(slots) {}
    ~ForkedWork() { StopAll(); }
    ForkedWork(const ForkedWork&) = delete;
    ForkedWork& operator=(const ForkedWork&) = delete;

    bool HasRoom() const { return static_cast<int>(children_.size()) < slots_; }
    int Running() const { return static_cast<int>(children_.size()); }
    // Runs the work in a child, which ends when the work returns; false when
    // no child could be made. The work writes its lines with Send.
    bool Start(const std::function<void(int fd)>& work);
    // Waits up to the timeout for lines from the children and gathers those
    // that ended.
    std::vector<std::string> Collect(int timeoutMilliseconds);
    void StopAll();

    // Writes one line whole to the pipe.
    static void Send(int fd, const std::string& line);
    // Forks, runs the work in the child and waits for it to end; false when
    // no child could be made.
    static bool RunAndWait(const std::function<void()>& work);

  private:
    struct Child {
        pid_t pid;
        int fd;
        std::string pending;
    };
    int slots_;
    std::vector<Child> children_;
};

}  // namespace taptail
