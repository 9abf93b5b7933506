#!/usr/bin/env bash
# tools/fuzz/run.sh <seconds> [build folder]
# Builds the fuzz targets with clang (libFuzzer and the sanitizers), cuts the
# demo map into seed corpora, adds the files of strangers that claim far more
# than they hold, and runs the map reader target, the pack reader
# target and the typed text target side by side for the given number of
# seconds. The corpora grow in <build>/fuzz/corpus and are kept for the next
# run; inputs that break a target land in <build>/fuzz/artifacts. Exits
# non-zero when a target found anything.
# Environment:
#   FUZZ_SANITIZERS  the sanitizers (default address,undefined). "undefined"
#                    alone runs more inputs a second; replay.sh then runs the
#                    corpus it grew under both.
#   FUZZ_WORKERS     processes per target sharing its corpus (default 1), or
#                    FUZZ_WORKERS_MAP, _PACK, _TEXT for one target; 0 leaves
#                    the target out.
#   FUZZ_RUNS        stop a target after about this many inputs, shared
#                    among its workers (default: none).
#   FUZZ_NICE        niceness of the fuzzing processes (default 0).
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
  -DBELMORAK_FUZZ=ON -DBELMORAK_TESTS=OFF -DBELMORAK_SANITIZERS="${FUZZ_SANITIZERS:-address,undefined}" \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_map_reader fuzz_pack_reader fuzz_typed_text \
  make_fuzz_corpus demo_map

work=$build/fuzz
names=(map pack text)
for name in "${names[@]}"; do
  mkdir -p "$work/seeds/$name" "$work/corpus/$name" "$work/run/$name"
  rm -f "$work/seeds/$name"/*
done
mkdir -p "$work"/artifacts
"$build"/tools/fuzz/make_fuzz_corpus "$build" "$work"/seeds/map "$work"/seeds/pack
# Typed text: a place byte (save name, map name, value field, map size
# field), a variant byte, then the keys (0x08 is Backspace).
printf '\0\0zapis 1' >"$work"/seeds/text/save
printf '\1\0mapa\10\10\271\352' >"$work"/seeds/text/map-name
printf '\2\0-123\10\0109' >"$work"/seeds/text/int-field
printf '\2\4\10\10\10\10\10\0101e9' >"$work"/seeds/text/float-field
printf '\3\1\10\10\10\010002000' >"$work"/seeds/text/map-size

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Each worker writes its log to fuzz-<n>.log of the current folder: each
# target runs in a folder of its own.
run_target() {
  local name=$1 binary=$2 max_len=$3 workers=$4
  shift 4
  rm -f "$work/run/$name"/fuzz-*.log
  if ((workers == 0)); then return; fi
  local runs=()
  if [[ -n ${FUZZ_RUNS:-} ]]; then runs=(-runs=$(((FUZZ_RUNS + workers - 1) / workers))); fi
  (cd "$work/run/$name" &&
    nice -n "${FUZZ_NICE:-0}" "$build/tools/fuzz/$binary" -jobs="$workers" -workers="$workers" \
      -max_total_time="$seconds" "${runs[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$@" -artifact_prefix="$work/artifacts/$name-" \
      "$work/corpus/$name" "$work/seeds/$name" >"$work/run/$name/driver.log" 2>&1) || true
}
workers=${FUZZ_WORKERS:-1}
# Map files of a few kilobytes reach every record kind and every field, and
# larger inputs only slow each run down; but no seed is cut short, so that the
# files of strangers (a pack of deflate bombs of 2 MB among them) reach the
# readers whole.
max_len() {
  local largest
  largest=$(find "$1" -type f -printf '%s\n' | sort -n | tail -1)
  echo $((${largest:-0} > $2 ? ${largest:-0} : $2))
}
run_target map fuzz_map_reader "$(max_len "$work/seeds/map" 4096)" \
  "${FUZZ_WORKERS_MAP:-$workers}" -dict="$root/tools/fuzz/map.dict" & map_pid=$!
run_target pack fuzz_pack_reader "$(max_len "$work/seeds/pack" 65536)" \
  "${FUZZ_WORKERS_PACK:-$workers}" -dict="$root/tools/fuzz/map.dict" & pack_pid=$!
run_target text fuzz_typed_text 512 "${FUZZ_WORKERS_TEXT:-$workers}" & text_pid=$!
wait "$map_pid" "$pack_pid" "$text_pid"

status=0
for name in "${names[@]}"; do
  if ! compgen -G "$work/run/$name/fuzz-*.log" >/dev/null; then
    echo "== $name: not run"
    continue
  fi
  executed=0
  for log in "$work/run/$name"/fuzz-*.log; do
    # A worker that stopped on a finding prints no final figures.
    units=$({ grep -E '^stat::number_of_executed_units' "$log" || true; } | awk '{print $2}' | tail -1)
    executed=$((executed + ${units:-0}))
    grep -E 'ERROR|SUMMARY|fuzz: ' "$log" && status=1 || true
  done
  echo "== $name: $executed inputs run, corpus $(ls "$work/corpus/$name" | wc -l) files"
done
if compgen -G "$work/artifacts/*" >/dev/null; then
  echo "== findings:"; ls -l "$work"/artifacts/
  status=1
fi
exit $status
