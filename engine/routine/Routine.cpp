/*
 * Runs coroutines along with the frame loop. Start takes over a routine's frame, lists it and
 * resumes it at once; each Tick then resumes those whose wait is done. Awaiting a routine starts
 * the child as an entry of its own and parks the parent on a WaitForRoutine. Removal has two
 * steps: Kill marks an entry dead and destroys its frame unless it is executing, and Sweep drops
 * the entry when no pass over the list is under way.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The exception goes no further: the coroutine moves on to its final suspend point, and a parent
// waiting for it continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this), {}};
}

namespace {

// Waits for another routine to finish.
class WaitForRoutine final : public Wait {
  public:
    WaitForRoutine(RoutineScheduler& scheduler, RoutineHandle handle)
        : scheduler_(scheduler), handle_(handle) {}
    // A child that was stopped counts as finished too.
    bool Done(Engine&) override { return !scheduler_.IsRunning(handle_); }

  private:
    RoutineScheduler& scheduler_;
    RoutineHandle handle_;
};

}  // namespace

void Routine::Awaiter::await_suspend(Routine::Handle parent) {
    auto& promise = parent.promise();
    // Start already runs the child before it returns. Sharing the owner lets StopAll reach both
    // routines.
    started = promise.scheduler->Start(std::move(child), promise.owner);
    // Even if the child has ended by now, the parent goes on only in a Tick of a later frame.
    promise.wait = std::make_unique<WaitForRoutine>(*promise.scheduler, started);
    promise.freshWait = true;
}

void WaitForSeconds::Begin(Engine& engine) {
    // Counted from when the wait begins, not from its construction: 0.5 seconds begun at time 10
    // end in the first Tick at 10.5 or later.
    end_ = engine.time().time + seconds_;
}
bool WaitForSeconds::Done(Engine& engine) {
    return engine.time().time >= end_;
}

void WaitForSecondsRealtime::Begin(Engine& engine) {
    end_ = engine.time().unscaledTime + seconds_;
}
bool WaitForSecondsRealtime::Done(Engine& engine) {
    return engine.time().unscaledTime >= end_;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    handle.promise().owner = owner;
    entries_.push_back(Entry{nextId_++, handle, Ref<Behaviour>(owner), owner != nullptr});
    Entry& entry = entries_.back();
    // Copied out before Resume, because the entry may be swept before this method returns.
    const RoutineHandle result{entry.id};
    Resume(entry);
    if (!ticking_) Sweep();
    return result;
}

void RoutineScheduler::Resume(Entry& entry) {
    // A stack, since a running routine can start another one inside its own resume.
    running_.push_back(entry.id);
    auto& promise = entry.handle.promise();
    promise.wait.reset();
    promise.freshWait = false;
    entry.handle.resume();
    running_.pop_back();
    // Covers a routine that was stopped while it ran: Kill had to spare its frame then, and can
    // destroy it now that its id is off the stack.
    if (entry.dead || entry.handle.done()) {
        Kill(entry);
        return;
    }
    // freshWait marks a wait set during this resume; without one the routine simply continues in a
    // later frame.
    if (promise.freshWait && promise.wait) {
        promise.freshWait = false;
        promise.wait->Begin(engine_);
    }
    // Tick skips entries stamped with the current frame, so a routine that suspends in frame 7
    // resumes in frame 8 at the earliest.
    entry.waitFrame = engine_.time().frameCount;
}

void RoutineScheduler::Kill(Entry& entry) {
    entry.dead = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so the frame of a
    // running one is left for Resume to destroy.
    const bool onStack = std::find(running_.begin(), running_.end(), entry.id) != running_.end();
    if (entry.handle && !onStack) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::Sweep() {
    entries_.remove_if([](const Entry& e) { return e.dead && !e.handle; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(unsigned long long id) {
    for (Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(unsigned long long id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) Kill(*e);
    if (!ticking_) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    // The handle is tested first because the promise lives inside the frame, which a killed entry
    // may no longer have.
    for (Entry& e : entries_)
        if (e.hasOwner && e.handle && e.handle.promise().owner == owner) Kill(e);
    if (!ticking_) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && !e->dead;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.dead) ++n;
    return n;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    const long long frame = engine_.time().frameCount;
    // Only the routines that existed when the tick began; list iterators stay
    // valid while new entries are appended.
    if (!entries_.empty()) {
        auto last = std::prev(entries_.end());
        for (auto it = entries_.begin();; ++it) {
            Entry& e = *it;
            if (!e.dead) {
                // hasOwner tells an owner that has gone from one that was never given; only the
                // former ends the routine.
                if (e.hasOwner && !e.owner) {
                    Kill(e);
                } else if (e.waitFrame != frame) {
                    Wait* wait = e.handle.promise().wait.get();
                    if (!wait || wait->Done(engine_)) Resume(e);
                }
            }
            if (it == last) break;
        }
    }
    --ticking_;
    if (!ticking_) Sweep();
}

void RoutineScheduler::StopEverything() {
    // Destroying a frame runs the destructors of its locals. With the counter raised, a Stop
    // called from one cannot sweep the list under this loop.
    ++ticking_;
    for (Entry& e : entries_) Kill(e);
    --ticking_;
    // A routine cannot be running here, so every frame is gone.
    for (Entry& e : entries_)
        if (e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    entries_.clear();
}

}  // namespace engine
