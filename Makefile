JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: run test bench pictures deps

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

pictures: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target draw-pictures
	QT_QPA_PLATFORM=offscreen build/draw-pictures src/resources/pictures

deps:
	scripts/install-deps
