# Thin wrapper around CMake: `make run` starts korvant, `make test` runs every test,
# `make bench` times the big steps on a full season. Each first installs the Debian
# packages it needs and the machine lacks (scripts/setup.sh).
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

.PHONY: all program build run test bench clean

all: build

# The program alone: what `make run` needs, without the tests and the benchmark.
program:
	@scripts/setup.sh --program
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target korvant

build:
	@scripts/setup.sh --program
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS)

run: program
	@scripts/run.sh $(BUILD)/demo $(BUILD)/korvant

test:
	@scripts/setup.sh
	@$(MAKE) build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/korvant_bench

clean:
	rm -rf $(BUILD)
