// The frame loop: one call runs one frame, so tests can step the game.
#pragma once
#include <span>

// Runs one frame through all its phases. False when an exit was taken (the
// frame ended there) or the program had already ended.
bool run_frame();

// What a phase of the frame does, as the benches sum it: a world pass, draw
// submission, the flip at the frame's start (present and back buffer clear),
// or anything else (input, keys, the followed unit, menus, pacing).
enum PhaseKind { PHASE_SIMULATION, PHASE_DRAWING, PHASE_FLIP, PHASE_OTHER };
const char* phase_kind_name(PhaseKind kind);

struct FramePhase {
    const char* name;
    PhaseKind kind;
    bool (*when)();  // tested when the phase begins; false skips it
    void (*run)();
};
// Every phase of the frame, in the order run_frame runs them.
std::span<const FramePhase> frame_phases();

// Benches time the phases of the real frame: the observer is called right
// after each phase that ran, with that phase's function. Null, the default,
// calls nothing; the frame is the same either way.
using PhaseObserver = void (*)(void (*phase)());
void observe_phases(PhaseObserver observer);

// Phases of the frame that belong to the loop itself.
void examine_input();
void clamp_camera_to_map();
void begin_frame();
void find_viewer();
void sample_mouse_buttons();
void pace_frame();
void check_end_key();
