#!/usr/bin/env bash
# The game where the machine fails it, for real, on a build made before
# (default build-test; the sanitizer build finds the most):
#   1. saves (F12, the save panel) and the editor's map save onto a small
#      tmpfs that fills up part way through the save, and onto one mounted
#      read-only: the tests of those places, run on a file system of their own;
#   2. the game started with SDL_AUDIODRIVER naming a driver that does not
#      exist: it must say "ErrorSound" and go on, silent;
#   3. the game started without its font file (hidden by an empty tmpfs in a
#      mount namespace of its own): it must go on.
# Steps 1 and 3 mount file systems and need root (or CAP_SYS_ADMIN); without
# it they are reported as not run. Each check prints PASS or FAIL and what it
# looked at; the exit code is the number of failures.
#
#   scripts/failure_paths.sh [build folder]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
game="$build/belmorak"
font=/usr/share/fonts/truetype/dejavu
failures=0
work=$(mktemp -d /tmp/belmorak-failure-paths-XXXXXX)
mounted=""

pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
not_run() { echo "NOT RUN: $*"; }

finish() {
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

for file in "$game" "$build/tests/test_menu" "$build/tests/test_editor"; do
    if [ ! -x "$file" ]; then
        echo "no $file: build first (cmake --build $build)"
        exit 1
    fi
done

# [1. a full disk and a read-only file system, under the save tests]
mkdir -p "$work/fs"
if mount -t tmpfs -o size=1m tmpfs "$work/fs" 2>/dev/null; then
    mounted="$work/fs"
    for run in "test_menu:Places/RefusedSave.*FileSystem" \
               "test_editor:Places/RefusedMapSave.*FileSystem"; do
        binary=${run%%:*} filter=${run#*:}
        log="$work/$binary.log"
        BELMORAK_TEST_FILE_SYSTEM="$mounted" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            "$build/tests/$binary" --gtest_filter="$filter" >"$log" 2>&1
        code=$?
        ran=$(grep -c '^\[       OK \]' "$log")
        skipped=$(grep -c '^\[  SKIPPED \]' "$log")
        if [ "$code" -eq 0 ] && [ "$ran" -gt 0 ] && [ "$skipped" -eq 0 ]; then
            pass "$binary $filter: $ran tests on a 1 MB tmpfs (full part way, then read-only):" \
                "the game went on, said it, the earlier saves stayed byte-equal and loaded"
        else
            fail "$binary $filter (exit $code, $ran passed, $skipped skipped); log:"
            sed 's/^/    /' "$log"
        fi
    done
    umount "$mounted" && mounted=""
else
    not_run "saves on a small tmpfs: mounting needs root (or CAP_SYS_ADMIN)"
fi

# [2 and 3: the game itself, started for three seconds and ended by SIGTERM]

# Runs the game for 3 s, then SIGTERM; sets $code, $alive and $err.
run_game() {
    err="$work/game.err"
    "$@" >"$work/game.out" 2>"$err" &
    local pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then alive=1; else alive=0; fi
    kill -TERM "$pid" 2>/dev/null
    wait "$pid"
    code=$?
}

sanitizer_report() {
    grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$err"
}

run_game env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nonexistent "$game"
if grep -q '^Error: ErrorSound$' "$err" && [ "$alive" -eq 1 ] && [ "$code" -eq 0 ] &&
    ! sanitizer_report >/dev/null; then
    pass "SDL_AUDIODRIVER=nonexistent: said \"ErrorSound\" (no box without a display:" \
        "standard error), kept running until SIGTERM, exit 0"
else
    fail "SDL_AUDIODRIVER=nonexistent: running at 3 s $alive, exit $code; standard error:"
    sed 's/^/    /' "$err"
fi

if [ ! -d "$font" ]; then
    not_run "missing font: $font is not there to hide"
elif unshare -m true 2>/dev/null; then
    run_game unshare -m sh -c "mount -t tmpfs tmpfs '$font' && exec env SDL_VIDEODRIVER=dummy \
        SDL_AUDIODRIVER=dummy '$game'"
    if [ "$alive" -eq 1 ] && [ "$code" -eq 0 ] && ! sanitizer_report >/dev/null; then
        pass "font folder $font hidden: the game kept running until SIGTERM, exit 0," \
            "no sanitizer report"
    else
        fail "font hidden: running at 3 s $alive, exit $code; standard error:"
        sed 's/^/    /' "$err"
    fi
else
    not_run "missing font: a mount namespace needs root (or CAP_SYS_ADMIN)"
fi

echo "$failures failure(s)"
exit "$failures"
