# Set-up and everyday commands. `make run` and `make test` work on a fresh Debian 12 or
# Ubuntu 24.04 (or later) machine with git, g++, make and cmake: missing packages are
# installed first. Elsewhere `make deps` names the packages to install by hand.

BUILD       ?= build
ASAN_BUILD  ?= build-asan
CLANG_BUILD ?= build-clang
FUZZ_BUILD  ?= build-fuzz
JOBS        ?= $(shell nproc)
# ON makes every compiler warning an error; CI sets it, local builds stay lenient.
WERROR      ?= OFF
# More options for every CMake configure, e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache.
CMAKE_FLAGS ?=
CLANG_TIDY  ?= clang-tidy
# How long `make fuzz` runs the two field-file fuzzers together, half each; CI gives 60.
FUZZ_SECONDS ?= 600

# Debian packages the build, the tests, the benchmarks, the fuzzer and the package need;
# locales holds the sources from which a test makes locales in other character sets; giflib
# and FFmpeg's libraries encode --animate's GIF and MP4 files.
PACKAGES := cmake g++ make pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-damage0-dev \
            qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev xvfb xauth fonts-dejavu-extra fonts-wqy-microhei \
            clang libclang-rt-dev clang-tidy \
            dpkg-dev file desktop-file-utils appstream lintian man-db groff-base \
            x11-utils xdotool imagemagick weston qt6-wayland poppler-utils locales \
            libgif-dev libavcodec-dev libavformat-dev libswscale-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

CONFIGURE := cmake -DRIPPLEWALK_WERROR=$(WERROR) $(CMAKE_FLAGS)

.PHONY: all deps configure build test asan-build test-asan clang-configure clang-build test-clang \
        lint test-x11 test-wayland run bench fuzz fuzz-merge package smoke format clean

all: build

# Installs the missing packages with apt-get. Without dpkg-query and apt-get it cannot, so it
# names them and stops; SKIP_DEPS=1 goes on once they (or their equivalents) are installed.
deps:
	@[ -z "$(SKIP_DEPS)" ] || exit 0; \
	if command -v dpkg-query >/dev/null 2>&1; then \
	    missing=""; for p in $(PACKAGES); do \
	        dpkg-query -W -f='$${db:Status-Status}' $$p 2>/dev/null | grep -qx installed || missing="$$missing $$p"; \
	    done; \
	else \
	    missing=" $(PACKAGES)"; \
	fi; \
	[ -n "$$missing" ] || exit 0; \
	if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then \
	    echo "Ripplewalk needs these Debian packages, and without apt-get they cannot be installed here:"; \
	    echo $$missing | fold -s -w 84 | sed 's/^/    /'; \
	    echo "Install them or your system's equivalents (CMake 3.25 and Qt 6.4 or later are needed),"; \
	    echo "then run make again with SKIP_DEPS=1."; \
	    exit 1; \
	fi; \
	if [ -n "$(SUDO)" ] && ! command -v sudo >/dev/null 2>&1; then \
	    echo "Missing packages:$$missing"; \
	    echo "Installing them needs root, and sudo is not installed: run make as root, or install them first."; \
	    exit 1; \
	fi; \
	echo "Installing:$$missing"; \
	$(SUDO) apt-get update -qq && \
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing

configure: deps
	$(CONFIGURE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-build: deps
	$(CONFIGURE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DRIPPLEWALK_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	cd $(ASAN_BUILD) && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

# The whole project and suite again built by clang++, whose warnings differ from g++'s.
clang-configure: deps
	$(CONFIGURE) -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++

clang-build: clang-configure
	cmake --build $(CLANG_BUILD) -j $(JOBS)

test-clang: clang-build
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS)

# clang-tidy with the root .clang-tidy over our own sources, using the clang build's compile
# commands; any finding fails. Only moc's output has to exist first, not a whole build. Each
# file's report is printed whole, without clang-tidy's count of the warnings it hid in
# system headers.
LINT_SOURCES := ripplewalk.cpp $(wildcard engine/*.cpp fieldfile/*.cpp solver/*.cpp render/*.cpp ui/*.cpp ui/*/*.cpp cli/*.cpp tests/*/*.cpp \
                                          bench/*.cpp fuzz/*.cpp)
TIDY_ONE     := out=$$($(CLANG_TIDY) --quiet "$$@" 2>&1); rc=$$?; [ -z "$$out" ] || \
                printf "%s\n" "$$out" | grep -v "^[0-9]* warnings\? generated\.$$"; exit $$rc

lint: clang-configure
	cmake --build $(CLANG_BUILD) -j $(JOBS) --target texts_autogen ui_autogen desktop_autogen session_autogen companions_autogen shell_autogen
	@echo "clang-tidy on $(words $(LINT_SOURCES)) files"
	@printf '%s\n' $(LINT_SOURCES) | xargs -P $(JOBS) -I{} sh -c '$(TIDY_ONE)' tidy {} -p $(CLANG_BUILD)
	@# QTest's checks report to QTest's own log, which a gtest run never reads: they cannot fail.
	@if grep -rnE '\bQ(TRY_[A-Z_]+|VERIFY|COMPARE)\(' tests; then \
	    echo "lint: use gtest's checks (with QTest::qWaitFor to wait), not QTest's"; exit 1; fi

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
	    --gtest_filter='HiDpi.*:Window.EveryControlAsDesigned:States/ExportPicture.*'

# The program as a native Wayland client of weston, nested in Xvfb so that xdotool's clicks
# reach it: maximise from the title bar and from weston's key on the main window, the About
# window and an error box leaves it running with its field.
test-wayland: build
	tests/wayland/maximise.sh $(BUILD)/bin/ripplewalk

run: build
	$(BUILD)/bin/ripplewalk

# The engine's benchmarks, reading field files at the size limit, then the main window's and
# its file dialogs' memory, measured under the offscreen platform; the program's start-up is
# measured on the X server started for it; --solve against --version, as processes;
# --worksheet's twenty exercises with their answers and a frame of --animate against the same
# frame to PNG, drawn offscreen.
bench: build
	$(BUILD)/bin/engine_bench
	$(BUILD)/bin/fieldfile_bench
	$(BUILD)/bin/generate_bench
	QT_QPA_PLATFORM=offscreen xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bin/ui_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/dialog_bench
	$(BUILD)/bin/worksheet_bench
	$(BUILD)/bin/animation_bench
	$(BUILD)/bin/solve_bench

# The field-file code under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# built by clang apart from the main build: fieldtext_fuzz reads and writes the text in
# memory, fieldfile_fuzz goes through real files. Each runs for half of FUZZ_SECONDS. New
# inputs go to fuzz/corpus-work/<target>, findings to fuzz/findings, whose committed files
# ctest replays with the seed corpus; any finding makes the run fail.
FUZZ_TARGETS := fieldtext fieldfile
FUZZERS      := $(FUZZ_TARGETS:%=$(FUZZ_BUILD)/%_fuzz)
FUZZ_SHARE    = $(shell echo $$(( $(FUZZ_SECONDS) / 2 )))
# The file target's inputs go through files, which is several times faster in memory.
FUZZ_TMPDIR  ?= $(shell [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || \
                        echo $${TMPDIR:-/tmp})
FUZZ_SOURCES := $(wildcard fieldfile/*.cpp engine/*.cpp) tests/support/fieldsnapshot.cpp
FUZZ_HEADERS := $(wildcard fieldfile/*.h engine/*.h tests/support/*.h fuzz/*.h)

$(FUZZ_BUILD)/%_fuzz: fuzz/%_fuzz.cpp $(FUZZ_SOURCES) $(FUZZ_HEADERS) | deps
	mkdir -p $(FUZZ_BUILD)
	clang++ -std=c++20 -g -O2 -Wall -Wextra $(if $(filter ON,$(WERROR)),-Werror) -fno-omit-frame-pointer \
	    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	    -Iengine -Ifieldfile -Itests/support $< $(FUZZ_SOURCES) -o $@

# The in-memory target's inputs stop at 1 KiB: a few rows of a 50-wide field and every kind
# of token fit, a short input already reads as a full field whose writer's text is checked
# whole, and longer ones only make each run slower. ctest replays the seeds whole.
fuzz: $(FUZZERS)
	mkdir -p fuzz/findings $(FUZZ_TARGETS:%=fuzz/corpus-work/%)
	for target in $(FUZZ_TARGETS); do \
	    limit=$$(case $$target in fieldtext) echo -max_len=1024;; esac); \
	    TMPDIR=$(FUZZ_TMPDIR) $(FUZZ_BUILD)/$${target}_fuzz -max_total_time=$(FUZZ_SHARE) $$limit \
	        -timeout=10 -dict=fuzz/fieldfile.dict -artifact_prefix=fuzz/findings/$$target- \
	        fuzz/corpus-work/$$target fuzz/corpus || exit 1; \
	done

# Folds what `make fuzz` found into fuzz/corpus/merged, keeping only the inputs that add
# coverage for either target: later runs, CI's included, start from there, and ctest replays
# them. Commit the folder afterwards.
fuzz-merge: $(FUZZERS)
	mkdir -p fuzz/corpus/merged
	for target in $(FUZZ_TARGETS); do \
	    limit=$$(case $$target in fieldtext) echo -max_len=1024;; esac); \
	    [ ! -d fuzz/corpus-work/$$target ] || \
	    TMPDIR=$(FUZZ_TMPDIR) $(FUZZ_BUILD)/$${target}_fuzz -merge=1 $$limit \
	        fuzz/corpus/merged fuzz/corpus-work/$$target || exit 1; \
	done

# The Debian package in $(BUILD), with its files, desktop entry, metadata and manual page
# checked, and lintian passing it without an error or a warning.
package: build
	packaging/check.sh $(BUILD)

# Installs the package on this machine and starts the installed program on Xvfb.
smoke: package
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --reinstall "$$(realpath $(BUILD))"/ripplewalk_*.deb
	packaging/smoke.sh /usr/bin/ripplewalk

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
