// Leaderboard page reads against taptail-server over loopback: fills a
// database with 100,000 players, starts the server (pinned to one core
// when taskset is there), sends pages at a fixed rate from several client
// threads and prints the rate achieved and the latency percentiles.
//
//   taptail_server_bench [--backend sqlite|postgresql] [--rate 1000] [--seconds 10]
//                        [--players 100000]
//
// Latency is measured from the moment each request was due, so a stalled
// server cannot hide its queue.
#include <httplib.h>
#include <sched.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/PostgresConnection.h"
#include "server/SqlConnection.h"
#include "server/SqlStorage.h"
#include "server/SqliteConnection.h"
#include "support/PostgresCluster.h"
#include "support/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// Players with a spread of totals (many ties, as real boards have) and a
// result on level 1, written by one statement both dialects understand.
void Fill(taptail::server::SqlConnection& db, int players) {
    db.Execute("BEGIN");
    db.Query(
        "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < $1) "
        "INSERT INTO players (social_id, name, avatar, total_score, total_score_at, total_star, "
        "total_star_at, highest_level) "
        "SELECT 'bench:' || n, 'player ' || n, '', (n * 7919) % 50000, n, (n * 31) % 150, n, 1 "
        "FROM g",
        {std::int64_t{players}});
    db.Query(
        "INSERT INTO levels (player_id, level, score, star, reached_at, position) "
        "SELECT id, 1, total_score, total_star % 4, id, 1 FROM players",
        {});
    db.Execute("COMMIT");
    db.Execute("ANALYZE");
}

// Every thread of the server on CPU 0; the clients run on the others.
void PinToOneCore(pid_t pid) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its thread pool is up
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    int pinned = 0;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task"))
        pinned +=
            sched_setaffinity(std::stoi(task.path().filename().string()), sizeof(one), &one) == 0;
    cpu_set_t others;
    CPU_ZERO(&others);
    for (int cpu = 1;
         cpu < CPU_SETSIZE && cpu < static_cast<int>(std::thread::hardware_concurrency()); ++cpu)
        CPU_SET(cpu, &others);
    if (CPU_COUNT(&others) > 0) sched_setaffinity(0, sizeof(others), &others);
    std::cout << "server: " << pinned << " threads on CPU 0\n";
}

struct Percentiles {
    double p50 = 0, p99 = 0, max = 0;
};

Percentiles Measure(std::vector<double>& latencies) {
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1,
                                        static_cast<std::size_t>(q * latencies.size()))];
    };
    return {at(0.50), at(0.99), latencies.empty() ? 0.0 : latencies.back()};
}

}  // namespace

int main(int argc, char** argv) {
    std::string backend = "sqlite";
    double rate = 1000;
    double seconds = 10;
    int players = 100000;
    int clients = 4;
    CLI::App app("Leaderboard load against taptail-server", "taptail_server_bench");
    app.add_option("--backend", backend, "sqlite or postgresql")
        ->check(CLI::IsMember({"sqlite", "postgresql"}));
    app.add_option("--rate", rate, "Requests per second")->check(CLI::PositiveNumber);
    app.add_option("--seconds", seconds, "Length of the run")->check(CLI::PositiveNumber);
    app.add_option("--players", players, "Players in the database")->check(CLI::PositiveNumber);
    app.add_option("--clients", clients, "Client threads")->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    // The database: a SQLite file in the server's data directory, or a
    // throwaway PostgreSQL cluster.
    char pattern[] = "/tmp/taptail-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::filesystem::path directory = pattern;
    std::string database = (directory / "taptail.sqlite").string();
    if (backend == "postgresql")
        database = taptail::testing::PostgresCluster::Shared().NewDatabase();
    const auto fillStart = Clock::now();
    {
        // Opening makes the schema; the rows go in straight.
        taptail::server::OpenStorage(database);
        std::unique_ptr<taptail::server::SqlConnection> db;
        if (backend == "postgresql")
            db = std::make_unique<taptail::server::PostgresConnection>(database);
        else
            db = std::make_unique<taptail::server::SqliteConnection>(database);
        Fill(*db, players);
    }
    std::cout << "filled " << players << " players in "
              << std::chrono::duration<double>(Clock::now() - fillStart).count() << " s\n";

    std::vector<std::string> extra = {"--database", database};
    taptail::testing::ServerProcess server(extra);
    PinToOneCore(server.pid());
    const std::vector<std::string> paths = {
        "/leaderboard/global/scores?page=1",   "/leaderboard/global/stars?page=1",
        "/leaderboard/global/scores/1?page=1", "/leaderboard/global/scores?page=5",
        "/leaderboard/global/stars?page=20",   "/leaderboard/global/scores/1?page=50"};

    const std::size_t total = static_cast<std::size_t>(rate * seconds);
    const auto interval = std::chrono::duration<double>(1.0 / rate);
    const auto start = Clock::now() + std::chrono::milliseconds(200);
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> failures = 0;
    std::mutex mutex;
    std::vector<double> latencies;
    latencies.reserve(total);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", server.port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            const httplib::Headers headers{{"Request-Token", server.key()}};
            std::vector<double> mine;
            for (std::size_t i = next++; i < total; i = next++) {
                const auto due = start + std::chrono::duration_cast<Clock::duration>(interval * i);
                std::this_thread::sleep_until(due);
                const auto reply = client.Get(paths[i % paths.size()], headers);
                if (!reply || reply->status != 200) ++failures;
                mine.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - due).count());
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    for (std::thread& thread : threads) thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const Percentiles p = Measure(latencies);
    std::printf(
        "%s: %zu requests in %.2f s = %.0f requests/s, p50 %.2f ms, p99 %.2f ms, max %.2f ms, "
        "%zu failed\n",
        backend.c_str(), latencies.size(), elapsed, latencies.size() / elapsed, p.p50, p.p99, p.max,
        failures.load());
    std::error_code ignored;
    if (!std::getenv("TAPTAIL_BENCH_KEEP")) std::filesystem::remove_all(directory, ignored);
    return failures == 0 ? 0 : 1;
}
