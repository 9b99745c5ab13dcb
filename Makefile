# Front door: `make run`, `make test` and `make install` do all set-up on a
# fresh Debian machine; scripts/bootstrap installs only what the target needs.
BUILD      := build
ASAN_BUILD := build-asan
JOBS       ?= $(shell nproc)
SAMPLES    := examples/hero.sav examples/hero-later.sav
PREFIX     ?= /usr/local
DESTDIR    ?=
PROGRAMS   := brenmarrow brenmarrow-batch
# The prefix is baked into the programs (where an installed copy finds its
# language file), so every configuration of the build folder names it.
CONFIGURE  := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

# CMake's generated makefiles run as sub-makes of this one: no
# "Entering directory" lines from them.
MAKEFLAGS += --no-print-directory

.PHONY: all programs build run test test-deb install uninstall bench fuzz deb clean

all: build

# The two programs only.
programs:
	@scripts/bootstrap build
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

# The programs and every test suite.
build:
	@scripts/bootstrap test
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS)

# Runs the program on a copy of the sample save, so a put never touches the repository.
run: programs
	@mkdir -p $(BUILD)/play
	@cp $(SAMPLES) $(BUILD)/play/
	@cd $(BUILD)/play && ../brenmarrow hero.sav

test: build
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRENMARROW_SANITIZE=ON -DBRENMARROW_UI=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@status=0; \
	(cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE deb) || status=1; \
	(cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	exit $$status

# PREFIX (default /usr/local) and DESTDIR as usual: both programs in
# PREFIX/bin, english.lng and a sample dudiza_d.ini in PREFIX/share/brenmarrow,
# the manual page in PREFIX/share/man/man1. uninstall with the same PREFIX
# and DESTDIR removes those files and the folders install made, and says so
# (the per-user folders stay).
install: programs
	@scripts/install-tree install $(BUILD) "$(DESTDIR)$(PREFIX)"

uninstall:
	@scripts/install-tree uninstall "$(DESTDIR)$(PREFIX)"

bench:
	@scripts/bootstrap bench
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target brenmarrow-batch
	@bench/run

fuzz:
	@scripts/bootstrap fuzz
	@scripts/fuzz

# The test that builds the Debian package and checks what it holds (slow).
test-deb: build
	@scripts/bootstrap deb
	@cd $(BUILD) && ctest --output-on-failure -L deb

# The Debian package, built from a clean copy of the sources into build-deb/
# and checked by lintian.
deb:
	@scripts/bootstrap deb
	@scripts/build-deb build-deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz build-deb
