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

.PHONY: all programs build run test install uninstall bench fuzz clean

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
	(cd $(BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	(cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	exit $$status

# PREFIX (default /usr/local) and DESTDIR as usual: both programs in
# PREFIX/bin, english.lng and a sample dudiza_d.ini in PREFIX/share/brenmarrow,
# the manual page in PREFIX/share/man/man1.
install: programs
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD)

# Removes what install put there (the per-user folders stay).
INSTALLED := $(addprefix $(DESTDIR)$(PREFIX)/,bin/brenmarrow bin/brenmarrow-batch \
  share/brenmarrow/english.lng share/brenmarrow/dudiza_d.ini \
  share/man/man1/brenmarrow.1 share/man/man1/brenmarrow-batch.1)
uninstall:
	@rm -f $(INSTALLED)
	@if [ -d $(DESTDIR)$(PREFIX)/share/brenmarrow ]; then rmdir $(DESTDIR)$(PREFIX)/share/brenmarrow; fi
	@echo "uninstalled from $(DESTDIR)$(PREFIX)"

bench:
	@scripts/bootstrap bench
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target brenmarrow-batch
	@bench/run

fuzz:
	@scripts/bootstrap fuzz
	@scripts/fuzz

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
