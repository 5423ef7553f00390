BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
KILLS ?= 1000
JOBS ?= $(shell nproc)
# Every finding fails the run; only Qt's and fontconfig's own leaks at exit are left out.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: run test install package sanitize fuzz kill-test recovery-test build deps clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The window needs a desktop session; a headless run (or --help, --version) does not.
run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ] && \
	    ! echo " $(ARGS) " | grep -Eq ' --(headless|help|version) '; then \
	    echo 'make run: no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); run a script headless with make run ARGS="--headless --script FILE" (see README)'; \
	    exit 1; fi
	$(BUILD)/src/app/spokewise $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The executable, its menu entry, icons and metainfo under PREFIX (bin/, share/).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, $(BUILD)/spokewise_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# The whole suite again with address and undefined-behaviour sanitizers, in its own tree.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPOKEWISE_SANITIZE=ON >/dev/null
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The kill tests at length: KILLS kills of the settings save, as many of ride ends and as
# many of running rides, each got back at the next start (the suite runs a few dozen of each).
kill-test: build
	cd $(BUILD) && SPOKEWISE_KILLS=$(KILLS) TZ=UTC tests/core_tests --gtest_filter='KillDuring*'

# The kills of running rides alone, RECOVERY_KILLS of them.
RECOVERY_KILLS ?= 300
recovery-test: build
	cd $(BUILD) && SPOKEWISE_KILLS=$(RECOVERY_KILLS) TZ=UTC tests/core_tests \
	    --gtest_filter='KillDuringRide.*'

# Each fuzz target for FUZZ_SECONDS with a worker per core, built by clang with libFuzzer in
# its own tree (see fuzz/run.sh for the figures and the findings).
fuzz: deps
	@scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DSPOKEWISE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_events fuzz_settings fuzz_readers \
	    fuzz_script fuzz_ble
	@status=0; for t in events settings readers script ble; do \
	    fuzz/run.sh $(FUZZ_BUILD) $$t $(FUZZ_SECONDS) $(JOBS) || status=1; done; exit $$status

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
