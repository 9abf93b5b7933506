// The platform's side of a request to end the game from outside: the window's
// close button, the window manager's close request, SDL's quit event and the
// termination signals. Only platform/ includes this header; the game asks
// pf::quit_requested (platform/system.h).
#pragma once

namespace pf::internal {

// Forgets an earlier request and catches SIGINT and SIGTERM.
void quit_set_up();
// Gives the signals back to the handlers they had before.
void quit_release();
// A close or quit event came through the event queue.
void note_quit_event();

}  // namespace pf::internal
