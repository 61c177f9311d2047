# Thin wrapper over CMake: build, test, run the menu on the demo disks, benchmark.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
DEMO ?= demo
JOBS ?= $(shell nproc)

.PHONY: build test test-sanitize run demo bench clean

build:
	cmake -S . -B $(BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DLB_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The demo drive tree is made once; delete the folder to start afresh.
demo: build
	@if [ ! -d $(DEMO)/A ]; then $(BUILD)/bin/lbdemo disks $(DEMO); fi

run: demo
	LBDRIVES=$(CURDIR)/$(DEMO) $(BUILD)/bin/LBMENU

bench:
	bash bench/run.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
