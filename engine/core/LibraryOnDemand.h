#pragma once

// Libraries a program opens when it first calls into them, not when it
// starts: the executable is not linked against them, and each function it
// uses is defined with TAPTAIL_FORWARD_ON_DEMAND to open the library once and
// forward to the real function. Commands that never call into a library
// never pay for loading it and everything behind it.
//
// A new call into such a library fails to link until it is forwarded; the
// compiler checks every forwarder against the library's own declaration.

namespace engine {

// The address of `name` in the shared library `soname`, opened on the first
// call. A missing library or function ends the program with a message on
// stderr: the game cannot go on without one of its dependencies.
void* SymbolOnDemand(const char* soname, const char* name);

}  // namespace engine

#define TAPTAIL_FORWARD_ON_DEMAND(soname, result, name, parameters, arguments)        \
    extern "C" result name parameters {                                               \
        static const auto real =                                                      \
            reinterpret_cast<decltype(&name)>(engine::SymbolOnDemand(soname, #name)); \
        return real arguments;                                                        \
    }
