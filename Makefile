# make run | build | test | soak | bench | format | tidy.  PRESET=sanitize builds with AddressSanitizer and UBSan.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: run build test soak bench setup format check-format tidy

run: build
	$(BUILD)/bin/oona

build: setup
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	cmake --build $(BUILD) --parallel $(JOBS)

test: build
	ctest --test-dir $(BUILD) --parallel $(JOBS) --output-on-failure --timeout 600

# The long form of the tests in tests/soak.
soak: build
	OONA_SOAK=long ctest --test-dir $(BUILD) --parallel $(JOBS) --output-on-failure --timeout 3600 -R Soak

# Without -noreset the server would start over between the programs that are timed.
bench: build
	@tools/setup.sh xvfb xauth libgl1 libgl1-mesa-dri
	SDL_AUDIODRIVER=dummy xvfb-run -a -s '-noreset -screen 0 1280x1024x24' $(BUILD)/bin/oona-bench

setup:
	@tools/setup.sh

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

# FILES is a pattern that narrows it down: make tidy FILES=src/host
FILES ?= .
tidy: build
	@tools/setup.sh clang-tidy
	run-clang-tidy -quiet -j $(JOBS) -p $(BUILD) -extra-arg=-Wno-unknown-warning-option '$(FILES)'
