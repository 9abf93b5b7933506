#!/bin/sh
# Builds the benches in a Release folder and runs them all, headless and,
# under a private Xvfb, with the real renderer.
#
#   bench/run_benches.sh [build folder]   (default: build-rel)
#   BENCH_DISPLAY=:59 BENCH_FRAMES=200 bench/run_benches.sh
#
# The Xvfb that this script starts is stopped at the end; one already
# running on the display is used and left alone. A real-renderer comparison
# needs its display to itself: another program drawing on the same display
# at the same time has made it print DIFFERENT. Give each run of this script
# its own BENCH_DISPLAY.
# The battle uses as many worker threads as the cores it may run on; to
# measure fewer, run it under taskset (or set BELMORAK_WORKERS).
set -e
cd "$(dirname "$0")/.."
build=${1:-build-rel}
display=${BENCH_DISPLAY:-:59}
frames=${BENCH_FRAMES:-200}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBELMORAK_SANITIZE=OFF -DBELMORAK_TESTS=OFF >/dev/null
cmake --build "$build" -j3 --target bench_start_up bench_hostile_files bench_draw_world bench_soldier_pass bench_route_search bench_targeting bench_bullet_pass bench_helicopter_pass bench_stress_map bench_battle bench_record_limits bench_quick_save bench_random_draw bench_screen_triangles bench_long_frame_quit

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "== start-up, five fresh processes"
for i in 1 2 3 4 5; do "$build/bench_start_up"; done
echo "== files of strangers, one fresh process each"
"$build/bench_hostile_files"
echo "== world drawing"
"$build/bench_draw_world"
echo "== soldier pass"
"$build/bench_soldier_pass"
echo "== route search"
"$build/bench_route_search"
echo "== soldier targeting"
"$build/bench_targeting"
echo "== bullet pass"
"$build/bench_bullet_pass"
echo "== helicopter pass"
"$build/bench_helicopter_pass"
echo "== random draws"
"$build/bench_random_draw"
echo "== quick save and load"
"$build/bench_quick_save"
echo "== one screen-covering triangle, headless"
"$build/bench_screen_triangles"
echo "== frame work, headless"
"$build/bench_stress_map" --headless --frames "$frames"
echo "== the battle, headless"
"$build/bench_battle" --headless --frames "$frames"
echo "== record counts, headless"
"$build/bench_record_limits"
echo "== quits out of long frames, headless"
"$build/bench_long_frame_quit"

echo "== frame work, real renderer on $display"
xvfb_pid=
if ! DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 2
fi
status=0
env -u SDL_VIDEODRIVER DISPLAY="$display" "$build/bench_stress_map" --real --frames "$frames" || status=$?
echo "== the battle, real renderer on $display"
env -u SDL_VIDEODRIVER DISPLAY="$display" "$build/bench_battle" --real --frames "$frames" || status=$?
echo "== one screen-covering triangle, real renderer on $display"
env -u SDL_VIDEODRIVER DISPLAY="$display" "$build/bench_screen_triangles" --real || status=$?
if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid"; fi
exit $status
