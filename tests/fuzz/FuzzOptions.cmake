# -DTAPTAIL_FUZZ=ON builds everything with libFuzzer's coverage and the
# address and undefined-behaviour sanitizers, for the fuzz_<Name> programs.
option(TAPTAIL_FUZZ "Build the libFuzzer programs (needs clang)" OFF)
# Libraries the fuzz targets need beyond the game's, e.g. the server's:
# list(APPEND TAPTAIL_FUZZ_LINK <library>) before tests/fuzz is added.
set(TAPTAIL_FUZZ_LINK "")
if(TAPTAIL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TAPTAIL_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
