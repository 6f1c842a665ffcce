# Set-up and everyday commands. `make run` and `make test` work on a fresh Debian 12 or
# Ubuntu machine with git, g++, make and cmake: missing packages are installed first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
# How long `make fuzz` runs the field-file fuzzer; CI runs it for 60.
FUZZ_SECONDS ?= 600

# Debian packages the build, the tests, the benchmarks, the fuzzer and the package need.
PACKAGES := cmake g++ make pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev libgl-dev xvfb xauth fonts-dejavu-extra \
            clang libclang-rt-dev \
            dpkg-dev file desktop-file-utils appstream \
            x11-utils xdotool imagemagick

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test asan-build test-asan test-x11 run bench fuzz package smoke format clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${db:Status-Status}' $$p 2>/dev/null | grep -qx installed || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DRIPPLEWALK_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	cd $(ASAN_BUILD) && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

# The user-interface tests again, from the sanitizer build, on a real X server (Xvfb with
# the xcb platform), then the high-resolution ones at a scale of 2. Leaks that X's own
# libraries report are suppressed by name.
test-x11: asan-build
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/ui/x11-leaks.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" $(ASAN_BUILD)/bin/ui_tests
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/ui/x11-leaks.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    QT_SCALE_FACTOR=2 RIPPLEWALK_PIXEL_RATIO=2 \
	    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x2048x24" $(ASAN_BUILD)/bin/ui_tests \
	    --gtest_filter='HiDpi.*:Window.EveryControlAsDesigned'

run: build
	$(BUILD)/bin/ripplewalk

# The engine's benchmarks, then the main window's and its file dialogs' memory, measured
# under the offscreen platform.
bench: build
	$(BUILD)/bin/engine_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/ui_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/dialog_bench

# The field-file reader under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# built by clang apart from the main build. New inputs go to fuzz/corpus-work, findings to
# $(FUZZ_BUILD); any finding makes the run fail.
FUZZER       := $(FUZZ_BUILD)/fieldfile_fuzz
# Every input goes through files, which is several times faster in memory.
FUZZ_TMPDIR  ?= $(shell [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || \
                        echo $${TMPDIR:-/tmp})
FUZZ_SOURCES := fuzz/fieldfile_fuzz.cpp $(wildcard fieldfile/*.cpp engine/*.cpp)

$(FUZZER): $(FUZZ_SOURCES) $(wildcard fieldfile/*.h engine/*.h) | deps
	mkdir -p $(FUZZ_BUILD)
	clang++ -std=c++20 -g -O1 -Wall -Wextra -fno-omit-frame-pointer \
	    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	    -Iengine -Ifieldfile $(FUZZ_SOURCES) -o $@

fuzz: $(FUZZER)
	mkdir -p fuzz/corpus-work
	TMPDIR=$(FUZZ_TMPDIR) $(FUZZER) -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -dict=fuzz/fieldfile.dict -artifact_prefix=$(FUZZ_BUILD)/ fuzz/corpus-work fuzz/corpus

# The Debian package in $(BUILD), after validating the desktop entry and the metadata and
# checking the package's files.
package: build
	packaging/check.sh $(BUILD)

# Installs the package on this machine and starts the installed program on Xvfb.
smoke: package
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --reinstall "$$(realpath $(BUILD))"/ripplewalk_*.deb
	packaging/smoke.sh /usr/bin/ripplewalk

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
