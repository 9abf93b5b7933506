// Set-up and release of the platform layer as a whole.
#pragma once
#include <string>

namespace pf {

// The platform layer's own set-up: memory, text handling, files, images and
// drawing defaults. The folder beside the program becomes the base of every
// relative game file name (a headless run may give its own).
void platform_set_up();
// Releases everything and marks the program as ended; calls after it do nothing
// harmful. The executable returns from main when program_ended() is true.
void shutdown_and_exit();
bool program_ended();
// The window's close button, the window manager's close request, SIGINT or
// SIGTERM came since the set-up: the game should end as its End key ends it.
bool quit_requested();
// The long loops of a frame (the passes over the lists, the drawing) call this
// at every step: true once the frame is to be abandoned for a quit request, and
// from then on, so that the loop stops and its pass returns at once. Cheap:
// only after every 20 ms of work does it look at the requests (letting the
// window's events in on the main thread). The frame loop then takes End's way
// out at the end of the phase.
bool stop_for_quit();
// What the loops were told, without a look.
bool frame_abandoned();

}  // namespace pf
