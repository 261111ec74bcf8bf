/*
 * Keeps the target registry in a function-local static, constructed on first use, so registrations
 * made during static initialisation can rely on it in whatever order files are initialised.
 */
#include "FuzzTarget.h"

namespace taptail::fuzz {

std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

}  // namespace taptail::fuzz
