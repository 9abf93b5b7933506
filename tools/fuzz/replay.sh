#!/usr/bin/env bash
# tools/fuzz/replay.sh <corpus build folder> [sanitized build folder]
# Runs every input of the corpora that run.sh grew in the first build folder
# once through the targets of the second one (default build-fuzz, built with
# AddressSanitizer and UndefinedBehaviorSanitizer): a corpus grown at speed
# without AddressSanitizer is checked under it. Exits non-zero on a finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
corpus=$(cd "${1:?usage: tools/fuzz/replay.sh <corpus build folder> [sanitized build folder]}" && pwd)/fuzz/corpus
build=$(mkdir -p "${2:-$root/build-fuzz}" && cd "${2:-$root/build-fuzz}" && pwd)
jobs=${FUZZ_BUILD_JOBS:-3}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBELMORAK_FUZZ=ON -DBELMORAK_TESTS=OFF -DBELMORAK_SANITIZERS=address,undefined \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_map_reader fuzz_pack_reader fuzz_typed_text

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for pair in map:fuzz_map_reader pack:fuzz_pack_reader text:fuzz_typed_text; do
  name=${pair%%:*} binary=${pair#*:}
  log=$(mktemp)
  # -runs=0: read and run the corpus, mutate nothing.
  if "$build/tools/fuzz/$binary" -runs=0 -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
    "$corpus/$name" >"$log" 2>&1; then
    echo "== $name: $(ls "$corpus/$name" | wc -l) inputs replayed, no finding"
  else
    echo "== $name: finding"; tail -40 "$log"; status=1
  fi
  rm -f "$log"
done
exit $status
