# make run | build | test | format | tidy.  PRESET=sanitize builds with AddressSanitizer and UBSan.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: run build test setup format check-format tidy

run: build
	$(BUILD)/bin/oona

build: setup
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	cmake --build $(BUILD) --parallel $(JOBS)

test: build
	ctest --test-dir $(BUILD) --parallel $(JOBS) --output-on-failure --timeout 600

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
