BUILD ?= build
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# Every finding fails the run; only Qt's and fontconfig's own leaks at exit are left out.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: run test sanitize build deps clean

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

# The whole suite again with address and undefined-behaviour sanitizers, in its own tree.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPOKEWISE_SANITIZE=ON >/dev/null
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
