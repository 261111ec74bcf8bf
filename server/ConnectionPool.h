/*
 * Shares a fixed number of SQL connections between threads. Acquire takes an idle connection,
 * waiting if there is none, and wraps it in a Lease whose destructor gives it back and wakes one
 * waiter. The pool must outlive its leases, since each holds a reference to it.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/SqlConnection.h"

namespace taptail::server {

// A fixed set of connections handed out one request at a time.
class ConnectionPool {
  public:
    using Factory = std::function<std::unique_ptr<SqlConnection>()>;
    ConnectionPool(const Factory& open, std::size_t size);

    class Lease {
      public:
        Lease(ConnectionPool& pool, SqlConnection& connection)
            : pool_(pool), connection_(&connection) {}
        ~Lease() { pool_.Return(*connection_); }
        // A copy would return the same connection twice, and two threads could then use it at
        // once.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SqlConnection& operator*() const { return *connection_; }
        SqlConnection* operator->() const { return connection_; }

      private:
        ConnectionPool& pool_;
        SqlConnection* connection_;
    };

    // Waits while every connection is in use.
    Lease Acquire();
    SqlDialect dialect() const { return dialect_; }

  private:
    void Return(SqlConnection& connection);

    // Owns the connections for the pool's whole life; idle_ holds plain pointers to those not
    // leased.
    std::vector<std::unique_ptr<SqlConnection>> connections_;
    std::vector<SqlConnection*> idle_;
    std::mutex mutex_;
    std::condition_variable returned_;
    // Read once from the first connection, so dialect() needs neither a lease nor the lock.
    SqlDialect dialect_;
};

}  // namespace taptail::server
