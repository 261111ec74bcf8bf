BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
SOAK_KILLS ?= 1000

.PHONY: deps configure build run demo test bench solve-all install soak check fuzz clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/taptail play

demo: build
	./$(BUILD_DIR)/taptail demo

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/taptail_bench
	./$(BUILD_DIR)/bench/taptail_server_bench --backend sqlite
	./$(BUILD_DIR)/bench/taptail_server_bench --backend postgresql

solve-all: build
	./scripts/solve-all $(BUILD_DIR)

# Installs the game as a desktop game under PREFIX (bin/, share/).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The kill test at full length: the record survives SIGKILL mid-save.
soak: build
	TAPTAIL_KILL_ROUNDS=$(SOAK_KILLS) $(BUILD_DIR)/tests/game_progress_tests \
	    --gtest_filter='ProgressKill.*'

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer;
# undefined behaviour stops the test that meets it, as a memory error does.
check: deps
	cmake -S . -B $(BUILD_DIR)-sanitize -DTAPTAIL_SANITIZE=ON -DTAPTAIL_BENCH=OFF \
	    -DTAPTAIL_UNITY_BUILD=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-sanitize -j $(JOBS)
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir $(BUILD_DIR)-sanitize --output-on-failure -j $(JOBS)

# Every fuzz driver for FUZZ_SECONDS each (clang's libFuzzer); fails on a crash.
fuzz: deps
	cmake -S . -B $(BUILD_DIR)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTAPTAIL_FUZZ=ON \
	    -DTAPTAIL_TESTS=OFF -DTAPTAIL_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-fuzz -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./tests/fuzz/run-fuzzers $(BUILD_DIR)-fuzz

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-fuzz
