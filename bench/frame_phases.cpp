#include "bench/frame_phases.h"

#include <algorithm>
#include <cstdio>

#include "simulation/passes.h"

#include "rendering/hud.h"
#include "rendering/world_drawing.h"

#include "game/frame_loop.h"
#include "game/game_keys.h"

#include "bench/bench_support.h"

namespace bench {

namespace {

const char* const KIND_NAMES[PHASE_KINDS] = {"simulation", "drawing", "flip", "other"};

struct PhaseTime {
    void (*run)();
    const char* name;
    PhaseKind kind;
    double ms = 0;
};

PhaseTime PHASES[] = {
    {begin_frame, "flip (begin_frame)", FLIP},
    {draw_world, "draw_world", DRAWING},
    {draw_hud, "draw_hud", DRAWING},
    {draw_play_cursor, "draw_play_cursor", DRAWING},
    {start_targeting_foresight, "start_targeting_foresight", SIMULATION},
    {finish_targeting_foresight, "finish_targeting_foresight", SIMULATION},
    {update_soldiers, "update_soldiers", SIMULATION},
    {drop_targeting_foresight, "drop_targeting_foresight", SIMULATION},
    {update_bullets, "update_bullets", SIMULATION},
    {update_mounted_guns, "update_mounted_guns", SIMULATION},
    {update_rockets, "update_rockets", SIMULATION},
    {update_grenades, "update_grenades", SIMULATION},
    {update_guided_missiles, "update_guided_missiles", SIMULATION},
    {make_far_soldiers_dormant, "make_far_soldiers_dormant", SIMULATION},
    {update_blood, "update_blood", SIMULATION},
    {update_corpses, "update_corpses", SIMULATION},
    {update_smoke, "update_smoke", SIMULATION},
    {update_pickups, "update_pickups", SIMULATION},
    {update_explosions, "update_explosions", SIMULATION},
    {wake_dormant_soldiers, "wake_dormant_soldiers", SIMULATION},
    {update_helicopters, "update_helicopters", SIMULATION},
    {examine_input, "examine_input", OTHER},
    {find_viewer, "find_viewer", OTHER},
    {game_state_keys, "game_state_keys", OTHER},
    {pace_frame, "pace_frame", OTHER},
};
double other_phases_ms = 0;  // phases not in the table (key checks)
Clock::time_point last_stamp;

void after_phase(void (*run)()) {
    const Clock::time_point now = Clock::now();
    const double ms = ms_between(last_stamp, now);
    last_stamp = now;
    for (PhaseTime& p : PHASES)
        if (p.run == run) {
            p.ms += ms;
            return;
        }
    other_phases_ms += ms;
}

double work_ms() {
    return phase_kind_ms(SIMULATION) + phase_kind_ms(DRAWING) + phase_kind_ms(OTHER);
}

}  // namespace

void observe_frame_phases() {
    observe_phases(after_phase);
}

void reset_phase_times() {
    for (PhaseTime& p : PHASES) p.ms = 0;
    other_phases_ms = 0;
}

double phase_kind_ms(PhaseKind kind) {
    double ms = kind == OTHER ? other_phases_ms : 0;
    for (const PhaseTime& p : PHASES)
        if (p.kind == kind) ms += p.ms;
    return ms;
}

double phase_ms(void (*phase)()) {
    for (const PhaseTime& p : PHASES)
        if (p.run == phase) return p.ms;
    return 0;
}

FrameRun run_frames(int warm_up, int frames, FrameHooks hooks) {
    for (int i = 0; i < warm_up; ++i) {
        if (hooks.before) hooks.before();
        last_stamp = Clock::now();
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
        run.worst_work_ms = std::max(run.worst_work_ms, work_ms() - before);
        ++run.frames;
        if (hooks.after) hooks.after();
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
    for (const PhaseTime& p : PHASES)
        if (p.ms / n >= least_ms)
            std::printf("    %-28s %-10s %8.3f ms\n", p.name, KIND_NAMES[p.kind], p.ms / n);
}

}  // namespace bench
