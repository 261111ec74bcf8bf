#pragma once

#include <string>
#include <vector>

namespace taptail {

// One thing wrong with a board file, worded for the person who made it.
// Blocking problems stop the board from loading; the others (a missing
// start point, too many stars) leave a board that loads and plays, since the
// level flow reports them itself, but that is not fit to ship.
struct BoardProblem {
    std::string file;
    // The Tiled object concerned; 0 for the map as a whole.
    int objectId = 0;
    std::string reason;
    bool blocking = true;

    // "<file>: object <id>: <reason>", or "<file>: <reason>" for the map.
    std::string ToString() const;
};

// A name as the problems quote it: "name".
std::string Quoted(const std::string& name);

// Problems gathered while reading or checking one board file.
class BoardProblems {
  public:
    explicit BoardProblems(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void Error(int objectId, std::string reason);
    void Flaw(int objectId, std::string reason);
    void Append(const std::vector<BoardProblem>& problems);

    const std::vector<BoardProblem>& all() const { return problems_; }
    bool HasBlocking() const;
    bool empty() const { return problems_.empty(); }

  private:
    std::string file_;
    std::vector<BoardProblem> problems_;
};

}  // namespace taptail
