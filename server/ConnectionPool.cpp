/*
 * Opens the connections up front, then moves them between the idle list and the leases. Acquire
 * and Return share idle_ under mutex_.
 */
#include "server/ConnectionPool.h"

namespace taptail::server {

ConnectionPool::ConnectionPool(const Factory& open, std::size_t size) {
    // At least one connection is opened even for size 0, or front() below would have no element
    // and Acquire would wait forever.
    for (std::size_t i = 0; i < std::max<std::size_t>(size, 1); ++i) {
        connections_.push_back(open());
        idle_.push_back(connections_.back().get());
    }
    dialect_ = connections_.front()->dialect();
}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty(); });
    SqlConnection* connection = idle_.back();
    idle_.pop_back();
    return Lease(*this, *connection);
}

void ConnectionPool::Return(SqlConnection& connection) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(&connection);
    }
    // Notified after the lock is released, so the woken thread need not wait for it.
    returned_.notify_one();
}

}  // namespace taptail::server
