// SIGINT and SIGTERM only raise a flag here: the handler may do nothing else
// safely, and the frame loop takes the game's own way out when it sees it.
// Installed before SDL's event queue starts, so SDL leaves these two signals to
// us (it only takes signals that still have their default action); its quit
// event, which it sends for the last window's close, is handled all the same.
#include "platform/quit_request.h"

#include <atomic>
#include <csignal>
#include <iterator>

#include "platform/system.h"

namespace pf {

namespace {

// The signal may land on any thread (sound, image workers): a lock-free
// atomic is safe both in the handler and across threads.
std::atomic<int> signalled{0};
static_assert(std::atomic<int>::is_always_lock_free);
bool event_seen = false;

constexpr int CAUGHT_SIGNALS[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(CAUGHT_SIGNALS)];
bool installed = false;

void note_signal(int) {
    signalled.store(1, std::memory_order_relaxed);
}

}  // namespace

namespace internal {

void quit_set_up() {
    event_seen = false;
    signalled.store(0);
    if (installed) return;
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(CAUGHT_SIGNALS); ++i) {
        sigaction(CAUGHT_SIGNALS[i], &action, &previous[i]);
        // Started with the signal ignored (nohup, a background job): it stays so.
        if (previous[i].sa_handler == SIG_IGN) sigaction(CAUGHT_SIGNALS[i], &previous[i], nullptr);
    }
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
    return event_seen || signalled.load(std::memory_order_relaxed) != 0;
}

}  // namespace pf
