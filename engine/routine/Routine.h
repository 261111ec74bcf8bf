#pragma once

#include <coroutine>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Engine;
class RoutineScheduler;

// What a suspended routine waits for. The scheduler asks Done once per frame,
// after the updates, starting with the frame after the wait began.
class Wait {
  public:
    virtual ~Wait() = default;
    // Called when the routine suspends on this wait.
    virtual void Begin(Engine&) {}
    virtual bool Done(Engine& engine) = 0;
};

// A sequence written as a C++20 coroutine: `co_await WaitForSeconds{1.5f};`.
// Started through Behaviour::StartRoutine, it runs at once up to its first
// wait and then resumes in the routine phase of later frames. It stops with
// its owner's object (destroyed or deactivated) or through its handle.
class Routine {
  public:
    struct promise_type {
        std::unique_ptr<Wait> wait;
        bool freshWait = false;  // set when suspending; the scheduler begins the wait
        RoutineScheduler* scheduler = nullptr;
        Behaviour* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside another starts it and waits for its end.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    Handle handle_;
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Base for the awaitable waits: the routine suspends and the scheduler keeps
// a moved copy of the wait until it is done.
template <class Derived>
class Awaitable : public Wait {
  public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
class NextFrame final : public Awaitable<NextFrame> {
  public:
    bool Done(Engine&) override { return true; }
};

// Seconds of scaled game time.
class WaitForSeconds final : public Awaitable<WaitForSeconds> {
  public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    void Begin(Engine& engine) override;
    bool Done(Engine& engine) override;

  private:
    float seconds_;
    double end_ = 0;
};

// Seconds of unscaled time: not slowed by the engine's time scale.
class WaitForSecondsRealtime final : public Awaitable<WaitForSecondsRealtime> {
  public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    void Begin(Engine& engine) override;
    bool Done(Engine& engine) override;

  private:
    float seconds_;
    double end_ = 0;
};

// Checked once per frame until the condition holds.
class WaitUntil final : public Awaitable<WaitUntil> {
  public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool Done(Engine&) override { return condition_(); }

  private:
    std::function<bool()> condition_;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // owner may be null for routines that belong to no behaviour.
    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // Resumes every routine whose wait is done; routines started during this
    // call are first checked on the next frame.
    void Tick();
    void StopEverything();

  private:
    struct Entry {
        unsigned long long id;
        Routine::Handle handle;
        Ref<Behaviour> owner;
        bool hasOwner;
        long long waitFrame = -1;  // frame in which the current wait began
        bool dead = false;
    };
    // Runs the routine up to its next wait; marks it dead when it finished.
    void Resume(Entry& entry);
    void Kill(Entry& entry);
    void Sweep();
    Entry* Find(unsigned long long id);
    const Entry* Find(unsigned long long id) const;

    Engine& engine_;
    std::list<Entry> entries_;
    std::vector<unsigned long long> running_;  // routines being resumed, innermost last
    int ticking_ = 0;
    unsigned long long nextId_ = 1;
};

struct Routine::Awaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

template <class Derived>
void Awaitable<Derived>::await_suspend(Routine::Handle h) {
    auto wait = std::make_unique<Derived>(std::move(static_cast<Derived&>(*this)));
    h.promise().wait = std::move(wait);
    h.promise().freshWait = true;
}

}  // namespace engine
