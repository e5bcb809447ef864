# The two commands of the README. Both install what is missing first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)

# Where `make install` puts the game (DESTDIR is honoured too, for packagers).
PREFIX ?= /usr/local

.PHONY: run test build configure deps bench install fuzz clean

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/bin/hushvale; \
	else \
		echo "No display found: running a short headless demo instead."; \
		$(BUILD_DIR)/bin/hushvale --headless --frames 600; \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake --preset $(PRESET) -DHV_WARNINGS_AS_ERRORS=$(WERROR) > /dev/null

deps:
	@scripts/install-deps.sh

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	@for b in $(BUILD_DIR)/bin/*_bench; do echo "== $$b"; $$b; done

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Each fuzz target on its seed corpus; FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 5
fuzz:
	scripts/fuzz.sh $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf build
