#!/usr/bin/env bash
# tools/fuzz/run.sh <seconds> [build folder]
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), cuts the demo map into seed corpora and runs
# the map reader target and the pack reader target side by side for the given
# number of seconds each. The corpora grow in <build>/fuzz/corpus and are
# kept for the next run; inputs that break a target land in
# <build>/fuzz/artifacts. Exits non-zero when a target found anything.
set -euo pipefail
seconds=${1:?usage: tools/fuzz/run.sh <seconds> [build folder]}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "${2:-$root/build-fuzz}" && cd "${2:-$root/build-fuzz}" && pwd)
jobs=${FUZZ_BUILD_JOBS:-3}

# The game's own packages, and clang with its sanitizer and libFuzzer runtimes.
bash "$root/scripts/packages.sh" clang libclang-rt-14-dev

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBELMORAK_FUZZ=ON -DBELMORAK_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_map_reader fuzz_pack_reader make_fuzz_corpus demo_map

work=$build/fuzz
mkdir -p "$work"/seeds/map "$work"/seeds/pack "$work"/corpus/map "$work"/corpus/pack \
  "$work"/artifacts "$work"/run/map "$work"/run/pack
rm -f "$work"/seeds/map/* "$work"/seeds/pack/*
"$build"/tools/fuzz/make_fuzz_corpus "$build" "$work"/seeds/map "$work"/seeds/pack

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# -jobs=1 runs one worker that writes its log to fuzz-0.log of the current
# folder: each target runs in a folder of its own.
run_target() {
  local name=$1
  (cd "$work/run/$name" &&
    "$build/tools/fuzz/fuzz_${name}_reader" -jobs=1 -max_total_time="$seconds" \
      -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict="$root/tools/fuzz/map.dict" -artifact_prefix="$work/artifacts/$name-" \
      "$work/corpus/$name" "$work/seeds/$name" >"$work/run/$name/driver.log" 2>&1) || true
}
run_target map & map_pid=$!
run_target pack & pack_pid=$!
wait "$map_pid" "$pack_pid"

status=0
for name in map pack; do
  log=$work/run/$name/fuzz-0.log
  echo "== $name reader: $(grep -E '^(Done|#[0-9]+ *DONE)' "$log" | tail -1)"
  grep -E '^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "$log" || true
  grep -E 'ERROR|SUMMARY|fuzz: ' "$log" && status=1 || true
done
if compgen -G "$work/artifacts/*" >/dev/null; then
  echo "== findings:"; ls -l "$work"/artifacts/
  status=1
fi
exit $status
