// The libFuzzer entry point of one target, named by TAPTAIL_FUZZ_TARGET_NAME.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "FuzzTarget.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every rejected input logs a line; thousands a second drown the report.
    engine::Log::SetSink(&engine::Log::Discard);
    if (!taptail::fuzz::Targets().count(TAPTAIL_FUZZ_TARGET_NAME)) {
        std::cerr << "no fuzz target " << TAPTAIL_FUZZ_TARGET_NAME << "\n";
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const taptail::fuzz::Target& target =
        taptail::fuzz::Targets().at(TAPTAIL_FUZZ_TARGET_NAME);
    target(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
