#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELMORAK_SANITIZE=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-test -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

# ctest starts every test in a process of its own. Each test program runs
# once more as one whole process, its tests one after another, so that a test
# that passes only thanks to what an earlier one left behind, or fails
# because of it, is caught too.
logs=$(mktemp -d)
failed=()
programs=()
for program in build-test/tests/test_*; do
  [[ -f $program && -x $program ]] && programs+=("$program")
done
run_whole() {
  local program=$1 log
  log="$logs/$(basename "$program").log"
  if "$program" --gtest_brief=1 >"$log" 2>&1; then echo pass >"$log.rc"; else echo fail >"$log.rc"; fi
}
running=0
for program in "${programs[@]}"; do
  run_whole "$program" &
  running=$((running + 1))
  if ((running >= $(nproc))); then
    wait -n
    running=$((running - 1))
  fi
done
wait
for program in "${programs[@]}"; do
  log="$logs/$(basename "$program").log"
  if [[ $(cat "$log.rc") != pass ]]; then
    failed+=("$(basename "$program")")
    echo "=== $(basename "$program") as one process ==="
    cat "$log"
  fi
done
rm -rf "$logs"
if ((${#failed[@]} > 0)); then
  echo "Failed as one process: ${failed[*]}"
  exit 1
fi
echo "Every test program passed as one process (${#programs[@]} programs)."
