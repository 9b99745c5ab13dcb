# Front door: `make run` and `make test` do all set-up on a fresh Debian machine.
BUILD      := build
ASAN_BUILD := build-asan
JOBS       ?= $(shell nproc)
SAMPLES    := examples/hero.sav examples/hero-later.sav

.PHONY: all bootstrap build run test test-unit test-asan bench fuzz clean

all: build

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Runs the program on a copy of the sample save, so a put never touches the repository.
run: build
	@mkdir -p $(BUILD)/play
	@cp $(SAMPLES) $(BUILD)/play/
	@cd $(BUILD)/play && ../brenmarrow hero.sav

test: build
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRENMARROW_SANITIZE=ON -DBRENMARROW_UI=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@status=0; \
	(cd $(BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	(cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	exit $$status

bench:
	@BOOTSTRAP_BENCH=1 scripts/bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target brenmarrow-batch
	@bench/run

fuzz: bootstrap
	@scripts/fuzz

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
