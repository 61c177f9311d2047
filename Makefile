# Thin wrapper over CMake: build, test, run the menu on the demo disks, benchmark.
# Build output is quiet: make's progress lines are dropped, warnings and errors stay.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
DEMO ?= demo
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
# WERROR=ON turns every compiler warning into an error (CI builds so).
WERROR ?= OFF
CONFIGURE = cmake -S . -G "Unix Makefiles" -Wno-dev -DLB_WERROR=$(WERROR)
QUIET = > /dev/null

.PHONY: fuzz build programs test test-sanitize run demo bench clean tidy format-check

# Everything configured in $(BUILD): the programs and the demo tool, and the tests
# once `make test` has switched them on.
build:
	@sh scripts/prerequisites.sh build
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(QUIET)
	@cmake --build $(BUILD) -j $(JOBS) $(QUIET)

# Only the programs and the demo tool: no GoogleTest needed.
programs:
	@sh scripts/prerequisites.sh build
	@echo "building the programs in $(BUILD) (about a minute the first time)"
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(QUIET)
	@cmake --build $(BUILD) --target programs -j $(JOBS) $(QUIET)

test:
	@sh scripts/prerequisites.sh test
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLB_TESTS=ON $(QUIET)
	@cmake --build $(BUILD) -j $(JOBS) $(QUIET)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	@sh scripts/prerequisites.sh test
	@$(CONFIGURE) -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLB_SANITIZE=ON -DLB_TESTS=ON $(QUIET)
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) $(QUIET)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The demo drive tree is made once; delete the folder to start afresh.
demo: programs
	@if [ ! -d $(DEMO)/A ]; then echo "making the demo disks in $(DEMO)"; $(BUILD)/bin/lbdemo disks $(DEMO); fi

run: demo
	@LBDRIVES=$(CURDIR)/$(DEMO) $(BUILD)/bin/LBMENU

bench:
	@bash bench/run.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)

# clang-tidy with the checks of .clang-tidy over every source file (in build-tidy), and
# the layout of every tracked C++ file against .clang-format.
tidy:
	@sh scripts/tidy.sh

format-check:
	@sh scripts/format-check.sh

# Every fuzz target (clang's libFuzzer) for FUZZ_SECONDS each, FUZZ_PARALLEL at once, from
# the seed corpus in fuzz/corpus; fails when a target crashed (the input is kept in
# $(FUZZ_BUILD)/fuzz-artifacts).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 4
fuzz:
	@sh scripts/prerequisites.sh fuzz
	$(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLB_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)
