JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
MAKEFLAGS += --no-print-directory

.PHONY: run test bench fuzz package pictures deps

run: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target korvane-editor
	build/korvane-editor

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKORVANE_TESTS=ON -DKORVANE_BENCH=ON
	cmake --build build-test -j $(JOBS)
	ctest --test-dir build-test -j $(JOBS) --output-on-failure --no-tests=error

bench: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON
	cmake --build build -j $(JOBS) --target korvane-bench
	QT_QPA_PLATFORM=offscreen build/korvane-bench

# Each target FUZZ_SECONDS long, with clang.
fuzz:
	scripts/install-deps fuzz
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target korvane-fuzz
	fuzz/run build-fuzz $(FUZZ_SECONDS)

# A Debian package of the release build, in build-package/.
package:
	scripts/install-deps package
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build build-package -j $(JOBS) --target package

pictures: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target draw-pictures
	QT_QPA_PLATFORM=offscreen build/draw-pictures src/resources/pictures packaging/icons

deps:
	scripts/install-deps
