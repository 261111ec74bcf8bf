/*
 * Gathers the problems of one board file in the order they are reported, Error adding blocking
 * ones and Flaw the others, so that a loader can ask HasBlocking at the end.
 */
#include "game/board/BoardProblem.h"

#include <algorithm>

namespace taptail {

std::string BoardProblem::ToString() const {
    std::string text = file + ": ";
    if (objectId != 0) text += "object " + std::to_string(objectId) + ": ";
    return text + reason;
}

void BoardProblems::Error(int objectId, std::string reason) {
    problems_.push_back({file_, objectId, std::move(reason), true});
}

void BoardProblems::Flaw(int objectId, std::string reason) {
    problems_.push_back({file_, objectId, std::move(reason), false});
}

// Entries keep the file name and blocking flag they came with; file_ is not applied to them.
void BoardProblems::Append(const std::vector<BoardProblem>& problems) {
    problems_.insert(problems_.end(), problems.begin(), problems.end());
}

bool BoardProblems::HasBlocking() const {
    return std::any_of(problems_.begin(), problems_.end(),
                       [](const BoardProblem& p) { return p.blocking; });
}

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace taptail
