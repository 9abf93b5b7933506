// The platform's side of a request to end the game: the window's close
// button, the window manager's close request, SDL's quit event, the
// termination signals and the quit key. Only platform/ includes this header;
// the game asks pf::quit_requested and pf::stop_for_quit (platform/system.h).
#pragma once
#include <SDL.h>

namespace pf::internal {

// Forgets an earlier request and catches SIGINT and SIGTERM.
void quit_set_up();
// Gives the signals back to the handlers they had before.
void quit_release();
// Watches every event as it enters SDL's queue, so that a request is known
// the moment the queue takes it in, long before the next frame reads it.
void watch_events_for_quit();
void stop_watching_events();
// Called by a thread that waits for others (the worker pool): on the main
// thread it lets the window's events in, so that the wait does not hide them.
void look_for_quit_while_waiting();

}  // namespace pf::internal
