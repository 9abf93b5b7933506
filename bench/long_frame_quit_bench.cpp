// How soon each way out ends a frame that would take many seconds: a map of
// screen-covering triangles (the drawing runs long) and a crowd of soldiers
// at one spot over a pile of triangles (the simulation runs long). For each
// case the bench times one whole frame, then starts the game again for each
// way out (End tapped, the window's close, SDL's quit event, SIGTERM,
// SIGINT), sends the request from another thread a second into the frame and
// prints how long after it the frame's loops were told to stop, and when the
// game had ended (the screen closed and the platform released).
//
// Headless at 1920 x 1080 (SDL's software renderer into memory), looking for
// quits by the clock as the game does:
//   build-rel/bench_long_frame_quit
// Options: --real (a real window; under Xvfb the events still come from this
// program, not from the window manager), --case triangles|crowd, --no-whole
// (skip the whole frame), --count N (records of the case), --write-map FOLDER
// (write the case's map as FOLDER/mapy/demo.dat and stop: a game started
// beside that folder plays it). Build:
// cmake --build build-rel -j3 --target bench_long_frame_quit.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/renderer_info.h"
#include "platform/system.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "game/frame_loop.h"

#include "bench/bench_support.h"
#include "bench/stress_world.h"

namespace {

using bench::Clock;
using bench::ms_between;
using bench::ms_since;

void empty_lists() {
    empty_map_but_grenades();
    clear_list(grenade_list);
}

SoldierRecord& add_soldier(float x, float y, int team, const std::string& name) {
    SoldierRecord& s = *add_element(soldier_list);
    s.x = x, s.y = y, s.team = int8_t(team), s.name = name, s.health = 100;
    s.weapon = 1, s.has_rifle = 1, s.has_pistol = 1, s.route_step = -1;
    s.important = 1;
    return s;
}

void view_at(float x, float y) {
    add_soldier(x, y, 0, "Widz");
    followed_unit_name = "Widz";
    player_name = "Varnel";  // not on the map: no mission ends
    scroll_x = -(x - 960);
    scroll_y = -(y - 540);
}

// Each triangle's corners lie far around the view: it covers the screen.
void covering_triangles(int n) {
    empty_lists();
    map_width = 16000, map_height = 3000;
    for (int i = 0; i < n; ++i) {
        TriangleRecord& t = *add_element(triangle_list);
        t = TriangleRecord{-90000, -90000, 90000 + float(i),  -90000,
                           8000,   90000,  int8_t(1 + i % 10)};
    }
    view_at(8000, 1500);
}

// Two teams at one spot on a rock floor, seeing each other over a pile of
// small triangles at their feet.
void crowd(int n) {
    empty_lists();
    map_width = 16000, map_height = 3000;
    TriangleRecord& floor = *add_element(triangle_list);
    floor = TriangleRecord{0, 2000, 16000, 2000, 8000, 2500, 1};
    for (int i = 0; i < 20000; ++i) {
        TriangleRecord& t = *add_element(triangle_list);
        const float x = 7800 + float(i % 400);
        t = TriangleRecord{x, 1990, x + 2, 1990, x, 1992, 1};
    }
    for (int i = 0; i < n; ++i)
        add_soldier(7800 + float(i % 50) * 8, 1967 - float(i / 50 % 5) * 40, 1 + i % 2,
                    "Kupa" + std::to_string(i));
    view_at(8000, 1967);
}

struct Case {
    const char* name;
    void (*build)(int);
    int count;
};
const Case CASES[] = {
    {"triangles", covering_triangles, 1000},
    {"crowd", crowd, 4000},
};

void push_end_tap() {
    pf::script_key_down(KEY_END);
    pf::script_key_up(KEY_END);
}

struct Way {
    const char* name;
    void (*send)();
};
// The events are pushed from the sending thread, as a window system's thread
// would; the signals are sent to the process.
const Way WAYS[] = {
    {"End tap", push_end_tap},
    {"window close", pf::script_window_close},
    {"quit event", pf::script_quit_event},
    {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
    {"SIGINT", [] { kill(getpid(), SIGINT); }},
};

struct Options {
    bool real = false;
    bool whole = true;
    int count = 0;
    std::string only;
    std::string map_folder;
};

bool start(const Options& o) {
    if (o.real) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        pf::disable_headless();
    } else {
        pf::HeadlessConfig config;
        config.desktop_width = 1920;
        config.desktop_height = 1080;
        config.quit_look_every_checks = -1;
        pf::enable_headless(config);
    }
    if (!bench::start_game()) return false;
    frame_time_ms = 0;
    simulation_running = 1;
    if (!bench::set_screen_size(1920, 1080)) {
        std::printf("cannot open the screen at 1920 x 1080\n");
        return false;
    }
    return true;
}

void measure(const Case& c, const Options& o) {
    const int n = o.count > 0 ? o.count : c.count;
    if (!start(o)) return;
    std::printf("%s (%d records), renderer %s:\n", c.name, n, pf::renderer_info().name.c_str());
    pf::shutdown_and_exit();
    if (o.whole) {
        if (!start(o)) return;
        c.build(n);
        const Clock::time_point t = Clock::now();
        const bool going = run_frame();
        std::printf("  whole frame, no quit: %.0f ms%s\n", ms_since(t), going ? "" : " (ended)");
        pf::shutdown_and_exit();
    }
    for (const Way& way : WAYS) {
        if (!start(o)) return;
        c.build(n);
        Clock::time_point sent{}, seen{};
        // The sender also notes when the loops were told to stop: the rest
        // is the exit itself (the screen closed, SDL's video quit).
        std::thread sender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            sent = Clock::now();
            way.send();
            while (!pf::frame_abandoned() && !pf::program_ended() && ms_since(sent) < 60000)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            seen = Clock::now();
        });
        const Clock::time_point t = Clock::now();
        const bool going = run_frame();
        const Clock::time_point ended = Clock::now();
        sender.join();
        if (going)
            std::printf("  %-12s: the frame ended before the request (%.0f ms)\n", way.name,
                        ms_between(t, ended));
        else
            std::printf(
                "  %-12s: frame given up %.0f ms into it, %.1f ms after the request; "
                "the game ended %.1f ms after the request\n",
                way.name, ms_between(t, seen), ms_between(sent, seen), ms_between(sent, ended));
        if (!pf::program_ended()) pf::shutdown_and_exit();
    }
}

bool write_map(const Case& c, const Options& o) {
    pf::HeadlessConfig config;
    config.desktop_width = 1920;
    config.desktop_height = 1080;
    config.base_folder = o.map_folder + "/";
    pf::enable_headless(config);
    if (!bench::start_game()) return false;
    c.build(o.count > 0 ? o.count : c.count);
    const bool written = write_map_file_into("mapy", "mapy\\demo");
    std::printf("%s map %s %s/mapy/demo.dat\n", c.name, written ? "written to" : "NOT written to",
                o.map_folder.c_str());
    pf::shutdown_and_exit();
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    // A background job inherits SIGINT ignored, and the game leaves it so.
    std::signal(SIGINT, SIG_DFL);
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--real")
            o.real = true;
        else if (a == "--no-whole")
            o.whole = false;
        else if (a == "--case" && i + 1 < argc)
            o.only = argv[++i];
        else if (a == "--count" && i + 1 < argc)
            o.count = std::atoi(argv[++i]);
        else if (a == "--write-map" && i + 1 < argc)
            o.map_folder = argv[++i];
    }
    for (const Case& c : CASES) {
        if (!o.only.empty() && o.only != c.name) continue;
        if (!o.map_folder.empty()) return write_map(c, o) ? 0 : 1;
        measure(c, o);
    }
    return 0;
}
