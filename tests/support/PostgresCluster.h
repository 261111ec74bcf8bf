#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/PostgresConnection.h"

namespace taptail::testing {

// A throwaway PostgreSQL cluster for one test process: initdb into a
// temporary folder, a server on a free loopback port, removed at the end.
// Run as root, the cluster belongs to the "postgres" system user, since the
// server refuses to run as root.
class PostgresCluster {
  public:
    // The process's cluster, started on first use.
    static PostgresCluster& Shared() {
        static PostgresCluster cluster;
        return cluster;
    }

    // A new, empty database; answers its address.
    std::string NewDatabase() {
        const std::string name = "test" + std::to_string(++databases_);
        server::PostgresConnection(Address("postgres")).Execute("CREATE DATABASE " + name);
        return Address(name);
    }

    ~PostgresCluster() {
        Run(Binary("pg_ctl") + " -D " + Data() + " -m immediate -w stop >/dev/null 2>&1");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

  private:
    PostgresCluster() {
        char pattern[] = "/tmp/taptail-pg-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a folder for PostgreSQL");
        root_ = pattern;
        asRoot_ = geteuid() == 0;
        if (asRoot_ && std::system(("chown postgres " + root_.string()).c_str()) != 0)
            throw std::runtime_error("cannot hand the folder to the postgres user");
        if (Run(Binary("initdb") + " -D " + Data() + " -U taptail -A trust -E UTF8 --no-sync " +
                "--no-instructions >" + (root_ / "initdb.log").string() + " 2>&1") != 0)
            throw std::runtime_error("initdb failed; see " + (root_ / "initdb.log").string());
        // A port found free may be taken before the server binds it: retry.
        for (int attempt = 0; attempt < 5; ++attempt) {
            port_ = FreePort();
            if (Run(Binary("pg_ctl") + " -D " + Data() + " -l " + (root_ / "server.log").string() +
                    " -w -t 30 -o \"-p " + std::to_string(port_) + " -k " + root_.string() +
                    " -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off\" start" +
                    " >/dev/null 2>&1") == 0)
                return;
        }
        throw std::runtime_error("the PostgreSQL server did not start; see " +
                                 (root_ / "server.log").string());
    }

    std::string Address(const std::string& database) const {
        return "postgresql://taptail@127.0.0.1:" + std::to_string(port_) + "/" + database;
    }

    std::string Data() const { return (root_ / "data").string(); }

    static std::string Binary(const std::string& name) {
        for (const char* version : {"17", "16", "15", "14", "13"}) {
            const std::filesystem::path path =
                std::filesystem::path("/usr/lib/postgresql") / version / "bin" / name;
            if (std::filesystem::exists(path)) return path.string();
        }
        return name;
    }

    int Run(const std::string& command) const {
        // The postgres user may not enter the test's working folder.
        const std::string line =
            "cd /tmp && " + (asRoot_ ? "runuser -u postgres -- " + command : command);
        return std::system(line.c_str());
    }

    static int FreePort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no free loopback port");
        close(fd);
        return ntohs(address.sin_port);
    }

    std::filesystem::path root_;
    bool asRoot_ = false;
    int port_ = 0;
    int databases_ = 0;
};

}  // namespace taptail::testing
