/*
 * Times each phase of the real frame by stamping the clock as each phase ends.
 * observe_frame_phases hands after_phase to the frame loop, which charges the time since the
 * previous stamp to that phase's slot in phase_sums, kept in the frame table's order. run_frames
 * resets the stamp to the start of each frame, so the first phase's time begins there. The sums
 * per kind, the worst frame's work and the printed averages are all read from these sums, which
 * are cleared once the warm-up ends.
 */
#include "bench/frame_phases.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "game/frame_loop.h"

#include "bench/bench_support.h"

namespace bench {

namespace {

// Each phase's sum, in the order of the frame table.
std::vector<double> phase_sums(frame_phases().size(), 0.0);
// When the last phase ended, or when the frame started; each phase's time is measured from here.
Clock::time_point last_stamp;

int phase_index(void (*run)()) {
    const std::span<const FramePhase> phases = frame_phases();
    for (size_t i = 0; i < phases.size(); ++i)
        if (phases[i].run == run) return int(i);
    return -1;
}

void after_phase(void (*run)()) {
    const Clock::time_point now = Clock::now();
    const double ms = ms_between(last_stamp, now);
    last_stamp = now;
    // A function missing from the table gives -1: its time is dropped, but the stamp has already
    // moved past it.
    const int i = phase_index(run);
    if (i >= 0) phase_sums[size_t(i)] += ms;
}

double work_ms() {
    // The flip is left out, so this is the header's frame work.
    return phase_kind_ms(SIMULATION) + phase_kind_ms(DRAWING) + phase_kind_ms(OTHER);
}

}  // namespace

void observe_frame_phases() {
    observe_phases(after_phase);
}

void reset_phase_times() {
    std::fill(phase_sums.begin(), phase_sums.end(), 0.0);
}

double phase_kind_ms(PhaseKind kind) {
    const std::span<const FramePhase> phases = frame_phases();
    double ms = 0;
    for (size_t i = 0; i < phases.size(); ++i)
        if (phases[i].kind == kind) ms += phase_sums[i];
    return ms;
}

double phase_ms(void (*phase)()) {
    const int i = phase_index(phase);
    return i >= 0 ? phase_sums[size_t(i)] : 0;
}

FrameRun run_frames(int warm_up, int frames, FrameHooks hooks) {
    for (int i = 0; i < warm_up; ++i) {
        if (hooks.before) hooks.before();
        last_stamp = Clock::now();
        // A game that ends during warm-up gives an empty run, which print_frame_run reports as
        // such.
        if (!run_frame()) return {};
    }
    reset_phase_times();
    FrameRun run;
    for (int f = 0; f < frames; ++f) {
        if (hooks.before) hooks.before();
        const double before = work_ms();
        const Clock::time_point start = Clock::now();
        last_stamp = start;
        const bool going = run_frame();
        run.total_ms += ms_between(start, Clock::now());
        // The frame's work is how much the summed work grew during this frame: 12.0 ms before and
        // 15.5 ms after counts as 3.5 ms.
        run.worst_work_ms = std::max(run.worst_work_ms, work_ms() - before);
        ++run.frames;
        if (hooks.after) hooks.after();
        // The frame that ended the game is still counted and its after hook still runs.
        if (!going) break;
    }
    return run;
}

void print_frame_run(const FrameRun& run, double least_ms) {
    if (run.frames == 0) {
        std::printf("  the game ended before the first measured frame\n");
        return;
    }
    const double n = run.frames;
    const double sim = phase_kind_ms(SIMULATION) / n, draw = phase_kind_ms(DRAWING) / n;
    const double other = phase_kind_ms(OTHER) / n, flip = phase_kind_ms(FLIP) / n;
    std::printf("  simulation:          %8.3f ms per frame\n", sim);
    std::printf("  draw submission:     %8.3f ms per frame\n", draw);
    std::printf("  simulation + draw:   %8.3f ms per frame\n", sim + draw);
    std::printf("  other phases:        %8.3f ms per frame\n", other);
    std::printf(
        "  frame work:          %8.3f ms per frame (simulation + draw + other, no flip), "
        "worst %.3f ms\n",
        sim + draw + other, run.worst_work_ms);
    std::printf("  flip:                %8.3f ms per frame (not frame work)\n", flip);
    std::printf("  whole run_frame:     %8.3f ms per frame\n", run.total_ms / n);
    std::printf("  phases above %.2f ms:\n", least_ms);
    const std::span<const FramePhase> phases = frame_phases();
    // Lists only the phases whose average per frame reaches least_ms, in the table's order.
    for (size_t i = 0; i < phases.size(); ++i)
        if (phase_sums[i] / n >= least_ms)
            std::printf("    %-28s %-10s %8.3f ms\n", phases[i].name,
                        phase_kind_name(phases[i].kind), phase_sums[i] / n);
}

}  // namespace bench
