#!/usr/bin/env bash
# Builds the simulation, pool and demo map tests with ThreadSanitizer in
# ./build-tsan and runs those that spread work over worker threads, with
# several workers whatever the machine's cores: the pool's own tests, the
# targeting, the soldiers' probes and the blood drops' landings, and the
# battles played through the frame loop with 1, 2 and 8 workers. Any data
# race fails the run.
# Usage: bash scripts/tsan.sh [gtest filter for the simulation tests]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELMORAK_SANITIZE=ON \
  -DBELMORAK_SANITIZERS=thread -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-tsan -j"${JOBS:-4}" --target test_simulation test_demo_map test_platform_services
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BELMORAK_WORKERS=8
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
build-tsan/tests/test_platform_services --gtest_filter="Threads/Workers.*"
build-tsan/tests/test_simulation --gtest_filter="${1:-TargetingEquivalence.*:SoldierTargeting*:SoldierPassEquivalence.*:Blood.*}"
build-tsan/tests/test_demo_map --gtest_filter="WorkersBattle.*"
