// SIGINT and SIGTERM only raise a flag here: the handler may do nothing else
// safely, and the frame loop takes the game's own way out when it sees it.
// Installed before SDL's event queue starts, so SDL leaves these two signals to
// us (it only takes signals that still have their default action); its quit
// event, which it sends for the last window's close, is handled all the same.
//
// A frame may take far longer than a second on a crowded map, and the ways out
// must still work then. Every event is watched as it enters SDL's queue (the
// quit key's press too, however short), and the long loops of a frame call
// stop_for_quit at each step: after every 20 ms of work it lets the window's
// events in and, when a quit was asked, tells every loop to stop.
#include "platform/quit_request.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <iterator>
#include <thread>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/keyboard.h"
#include "platform/scancodes.h"
#include "platform/system.h"

namespace pf {

namespace {

// The signal may land on any thread (sound, image workers), and events may be
// pushed from any thread: lock-free atomics are safe both in the handler and
// across threads.
std::atomic<int> signalled{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<bool> event_seen{false};
std::atomic<bool> abandoned{false};
std::atomic<int> quit_key{0};

constexpr int CAUGHT_SIGNALS[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(CAUGHT_SIGNALS)];
bool installed = false;
bool watching = false;

// Work between two looks at the requests: well inside a second even when
// every step of a loop is as long as a frame should be.
constexpr int64_t LOOK_EVERY_NS = 20'000'000;
std::atomic<int64_t> last_look_ns{0};
std::thread::id main_thread;
std::atomic<int64_t> checks{0};
std::atomic<int> looks{0};
void (*look_hook)() = nullptr;

void note_signal(int) {
    signalled.store(1, std::memory_order_relaxed);
}

// The coarse clock is read in a few nanoseconds, cheap enough for every step
// of a loop; its few milliseconds of grain do not matter here.
int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The close button and the window manager's close request (Alt+F4) come as a
// window event; SDL adds its quit event when the last window closes.
int SDLCALL watch(void*, SDL_Event* event) {
    const bool closing = event->type == SDL_QUIT || (event->type == SDL_WINDOWEVENT &&
                                                     event->window.event == SDL_WINDOWEVENT_CLOSE);
    const int key = quit_key.load(std::memory_order_relaxed);
    const bool key_press = key != 0 && event->type == SDL_KEYDOWN &&
                           internal::game_key_from_scancode(event->key.keysym.scancode) == key;
    if (closing || key_press) event_seen.store(true, std::memory_order_relaxed);
    return 0;
}

// A look: the window's events come in on the main thread (SDL takes them only
// there), then the requests decide.
void look() {
    looks.fetch_add(1, std::memory_order_relaxed);
    if (std::this_thread::get_id() == main_thread) {
        if (headless() && look_hook) look_hook();
        if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PumpEvents();
    }
    if (quit_requested()) abandoned.store(true, std::memory_order_relaxed);
}

// A headless run looks after a count of checks, the same on every machine, or
// never, so that its frames run to their end as short frames do in the game.
// The game reads the clock at every fourth check of a thread: a step of a loop
// may be a whole screen-covering triangle.
bool time_to_look() {
    if (headless()) {
        const int every = internal::headless_config().quit_look_every_checks;
        if (every == 0) return false;
        if (every > 0) return checks.fetch_add(1, std::memory_order_relaxed) % every == every - 1;
    }
    thread_local unsigned steps = 0;
    if (++steps % 4 != 0) return false;
    const int64_t now = now_ns();
    int64_t last = last_look_ns.load(std::memory_order_relaxed);
    if (now - last < LOOK_EVERY_NS) return false;
    // One thread of several takes the look.
    return last_look_ns.compare_exchange_strong(last, now, std::memory_order_relaxed);
}

}  // namespace

namespace internal {

void quit_set_up() {
    event_seen.store(false);
    signalled.store(0);
    abandoned.store(false);
    checks.store(0);
    looks.store(0);
    last_look_ns.store(now_ns());
    main_thread = std::this_thread::get_id();
    quit_key.store(0);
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

void watch_events_for_quit() {
    if (watching) return;
    SDL_AddEventWatch(watch, nullptr);
    watching = true;
}

void stop_watching_events() {
    if (!watching) return;
    SDL_DelEventWatch(watch, nullptr);
    watching = false;
}

void look_for_quit_while_waiting() {
    if (std::this_thread::get_id() == main_thread && !abandoned.load(std::memory_order_relaxed))
        stop_for_quit();
}

}  // namespace internal

bool quit_requested() {
    return event_seen.load(std::memory_order_relaxed) ||
           signalled.load(std::memory_order_relaxed) != 0;
}

bool stop_for_quit() {
    if (abandoned.load(std::memory_order_relaxed)) return true;
    if (!time_to_look()) return false;
    look();
    return abandoned.load(std::memory_order_relaxed);
}

bool frame_abandoned() {
    return abandoned.load(std::memory_order_relaxed);
}

void quit_on_key(int code) {
    quit_key.store(code > 0 && code < KEY_CODE_COUNT ? code : 0, std::memory_order_relaxed);
}

void on_quit_look(void (*hook)()) {
    look_hook = hook;
}
int64_t quit_checks() {
    return checks.load(std::memory_order_relaxed);
}
int quit_looks() {
    return looks.load(std::memory_order_relaxed);
}

}  // namespace pf
