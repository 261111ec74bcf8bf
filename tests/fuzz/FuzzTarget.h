#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace taptail::fuzz {

// A parser of outside input fed arbitrary bytes. It must neither crash nor
// trip a sanitizer; what it makes of the bytes is its own business.
using Target = std::function<void(std::string_view data)>;

// Every target linked into the program, by name. Each file of
// tests/fuzz/targets/ registers one with TAPTAIL_FUZZ_TARGET and becomes a
// libFuzzer program of its own (fuzz_<Name>) and part of the regression test.
std::map<std::string, Target>& Targets();

struct Registration {
    Registration(const char* name, Target target) { Targets().emplace(name, std::move(target)); }
};

}  // namespace taptail::fuzz

#define TAPTAIL_FUZZ_TARGET(Name)                                                       \
    static void Fuzz##Name(std::string_view data);                                      \
    static const ::taptail::fuzz::Registration kFuzzRegistration##Name(#Name, Fuzz##Name); \
    static void Fuzz##Name(std::string_view data)
