# The two commands of the README; both install what the build needs first.
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: play test build setup bench package clean

setup:
	@scripts/setup

build: setup
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	build/$(PRESET)/app/gohanpan $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# A Debian package of the game in build/$(PRESET)/package/.
package: build
	cd build/$(PRESET) && cpack -G DEB

bench: build
	bench/run build/$(PRESET)

clean:
	rm -rf build
