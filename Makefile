BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps clean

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

clean:
	rm -rf $(BUILD)
