// The frame loop: one call runs one frame, so tests can step the game.
#pragma once

// Runs one frame through all its phases. False when an exit was taken (the
// frame ended there) or the program had already ended.
bool run_frame();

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
