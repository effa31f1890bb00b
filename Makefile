# Entry points: `make run` starts the game, `make test` runs every test. Both install what is
# missing and build first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: all deps configure build run test deb bench sanitize fuzz format format-check translations clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kelda

test: format-check build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Debian package, built from a clean copy of the tree into $(BUILD)/ and checked by lintian.
# `make test` then also tests the package (tests/package).
deb: deps
	@scripts/build-deb.sh $(BUILD) $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DKELDA_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target kelda_bench kelda_bench_view
	./$(BUILD)/kelda_bench
	./$(BUILD)/kelda_bench_view

# The C++ sources in the style that .clang-format states: `make format` rewrites them,
# `make format-check` only says which differ.
FORMAT_SOURCES = $(shell find engine search document play boardview movelist shell cli tests bench fuzz \
	scripts examples -name '*.cpp' -o -name '*.h' -o -name '*.c' 2>/dev/null | sort)
format: deps
	@clang-format -i $(FORMAT_SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_SOURCES)

# The window's texts into translations/kelda_LANG.ts (new ones untranslated), after a text of the
# desktop changed; the translations_check test says when this is due.
translations: deps
	@/usr/lib/qt6/bin/lupdate -no-obsolete -locations none play boardview movelist shell \
		-ts translations/kelda_de.ts translations/kelda_fr.ts

# The core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
CORE_TESTS = kelda_engine_tests kelda_search_tests kelda_document_tests kelda_cli_tests
sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDA_UI=OFF -DKELDA_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS) --target $(CORE_TESTS)
	for t in $(CORE_TESTS); do ./build-sanitize/$$t || exit 1; done

# The loader's fuzz target, for FUZZ_SECONDS seconds from the seed corpus, with inputs as large
# as the loader takes (64 MiB).
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 67108864
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DKELDA_UI=OFF -DKELDA_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_load
	mkdir -p build-fuzz/corpus
	./build-fuzz/fuzz_load -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 \
		-artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
