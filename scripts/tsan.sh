#!/usr/bin/env bash
# Builds the simulation tests with ThreadSanitizer in ./build-tsan and runs
# those that spread work over worker threads (the targeting, the soldiers'
# probes, the blood drops' landings), with several workers whatever the
# machine's cores. Any data race fails the run.
# Usage: bash scripts/tsan.sh [extra gtest filter]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELMORAK_SANITIZE=ON \
  -DBELMORAK_SANITIZERS=thread -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-tsan -j"${JOBS:-4}" --target test_simulation
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BELMORAK_WORKERS=8
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
build-tsan/tests/test_simulation --gtest_filter="${1:-TargetingEquivalence.*:SoldierTargeting*:SoldierPassEquivalence.*:Blood.*}"
