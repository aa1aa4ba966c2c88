# The two commands: `make run` and `make test`. Each installs what is missing,
# builds and runs. `make build` only builds.
SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: all deps build build-native build-tsan build-win build-fuzz run test test-floors \
        test-native test-tsan test-win test-fuzz test-e2e screenshot readme-screenshot clean \
        test-docs dist test-dist screenshots bench test-pe format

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

test: test-floors build test-native test-tsan test-win test-fuzz test-e2e test-docs test-dist test-pe
	@echo "All suites passed."

# No include climbs a floor (core; store and display; dialogs; ui).
test-floors:
	@python3 scripts/check_floors.py --self-test
	@python3 scripts/check_floors.py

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
	@tests/e2e/dpi_run.sh
	@tests/e2e/soak_run.sh

# The help page: its links, anchors and pictures resolve (and the checker finds what it is for);
# the help page and the README name the version CMakeLists.txt defines, and no other file writes it.
test-docs:
	@python3 tests/release/check_help.py --self-test
	@python3 tests/release/check_help.py resources/ReadMe.htm
	@tests/release/version_test.sh

# The program's PE header, manifest and icon frames.
test-pe: build-win
	@tests/release/pe_header_test.sh

# The release zip, build/dist/Jix-<version>-win64.zip, its SHA256SUMS and the
# winget and Scoop manifests beside it, and their tests (the notices against the link too).
dist: build-win
	@scripts/dist.sh

test-dist: dist
	@tests/release/dist_test.sh
	@tests/release/notices_test.sh

# The pictures of the help page and docs/, from the real program under Wine.
screenshots: build-win
	@scripts/screenshots.sh

# A benchmark beside an empty window, not a test: it never fails the build.
bench: build-win
	@scripts/bench.sh || true

screenshot: build-win
	@JIX_SCREENSHOT_ONLY=1 scripts/run.sh

clean:
	rm -rf build

# The tree's one style (.clang-format), over every C++ source the project owns.
format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

readme-screenshot: build-win
	@scripts/readme-screenshot.sh
