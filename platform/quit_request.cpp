// SIGINT and SIGTERM only raise a flag here: the handler may do nothing else
// safely, and the frame loop takes the game's own way out when it sees it.
// Installed before SDL's event queue starts, so SDL leaves these two signals to
// us (it only takes signals that still have their default action); its quit
// event, which it sends for the last window's close, is handled all the same.
#include "platform/quit_request.h"

#include <csignal>
#include <iterator>

#include "platform/system.h"

namespace pf {

namespace {

volatile std::sig_atomic_t signalled = 0;
bool event_seen = false;

constexpr int CAUGHT_SIGNALS[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(CAUGHT_SIGNALS)];
bool installed = false;

void note_signal(int) {
    signalled = 1;
}

}  // namespace

namespace internal {

void quit_set_up() {
    event_seen = false;
    signalled = 0;
    if (installed) return;
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(CAUGHT_SIGNALS); ++i)
        sigaction(CAUGHT_SIGNALS[i], &action, &previous[i]);
    installed = true;
}

void quit_release() {
    if (!installed) return;
    for (size_t i = 0; i < std::size(CAUGHT_SIGNALS); ++i)
        sigaction(CAUGHT_SIGNALS[i], &previous[i], nullptr);
    installed = false;
}

void note_quit_event() {
    event_seen = true;
}

}  // namespace internal

bool quit_requested() {
    return event_seen || signalled != 0;
}

}  // namespace pf
