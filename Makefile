# The two commands: `make run` and `make test`. Each installs what is missing,
# builds and runs. `make build` only builds.
SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: all deps build build-native build-tsan build-win build-fuzz run test \
        test-native test-tsan test-win test-fuzz test-e2e bench screenshot readme-screenshot clean

all: build

deps:
	@scripts/deps.sh

build: deps build-native build-tsan build-win build-fuzz

build-native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native -j $(JOBS)

build-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)

build-win: deps
	@cmake --preset win >/dev/null
	@cmake --build --preset win -j $(JOBS)

build-fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

run: build-win
	@scripts/run.sh

test: build test-native test-tsan test-win test-fuzz test-e2e
	@echo "All suites passed."

test-native:
	@ctest --preset native

test-tsan:
	@TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan

test-win:
	@source scripts/wine-env.sh && jix_wine_prefix && ctest --preset win

test-fuzz:
	@tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

test-e2e:
	@tests/e2e/run.sh

# A benchmark beside an empty window, not a test: it never fails the build.
bench: build-win
	@scripts/bench.sh || true

screenshot: build-win
	@JIX_SCREENSHOT_ONLY=1 scripts/run.sh

clean:
	rm -rf build

readme-screenshot: build-win
	@scripts/readme-screenshot.sh
