// The real frame's phases timed one by one: run_frame() tells the bench when
// each phase has run (observe_phases), and the phases are summed by the kind
// that the frame table gives each (game/frame_loop.h):
//   simulation  the world passes (soldiers to helicopters, dormancy),
//   drawing     draw submission: draw_world, the HUD and the play cursor,
//   other       input, game keys, the followed unit, pacing,
//   flip        the flip at the frame's start (present and back buffer clear),
// and "frame work" is simulation + drawing + other, without the flip.
#pragma once

#include "game/frame_loop.h"

namespace bench {

using PhaseKind = ::PhaseKind;
constexpr PhaseKind SIMULATION = PHASE_SIMULATION, DRAWING = PHASE_DRAWING, FLIP = PHASE_FLIP,
                    OTHER = PHASE_OTHER;

// From now on every run_frame() adds its phases' times to the sums.
void observe_frame_phases();
void reset_phase_times();
// The sum of a kind's phases since the last reset, in milliseconds.
double phase_kind_ms(PhaseKind kind);
// The sum of one phase since the last reset.
double phase_ms(void (*phase)());

struct FrameRun {
    int frames = 0;
    double total_ms = 0;  // run_frame, all of it
    double worst_work_ms = 0;
};

// Hooks around each frame of a run; either may be null.
struct FrameHooks {
    void (*before)() = nullptr;  // before every frame, warm-up ones too
    void (*after)() = nullptr;   // after every measured frame
};

// `warm_up` frames (textures made, caches filled), the phase sums reset,
// then up to `frames` frames, ending early when run_frame() does.
FrameRun run_frames(int warm_up, int frames, FrameHooks hooks);

// The kinds per frame and the phases of at least `least_ms` per frame.
void print_frame_run(const FrameRun& run, double least_ms);

}  // namespace bench
