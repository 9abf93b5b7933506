// The frame loop: one call runs one frame, so tests can step the game.
#pragma once

// Runs one frame through all its phases. False when an exit was taken (the
// frame ended there) or the program had already ended.
bool run_frame();

// Phases of the frame that belong to the loop itself.
void examine_input();
void clamp_camera_to_map();
void begin_frame();
void find_viewer();
void sample_mouse_buttons();
void pace_frame();
void check_end_key();
