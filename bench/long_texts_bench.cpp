// Long names on the screen: a map name of 10 MB and of 100 MB shown in the
// editor's " Mapa " page (the pointer away and resting on the field) and on
// the status line as a refused file name. Each case runs in its own process,
// headless at 1024 x 768: the first frame's time, the mean of the next
// frames against frames with a short name taking turns with them, and the
// peak memory the frames added above what the name itself takes.
// With --whole the texts reach the font uncut, as before they were cut (the
// 100 MB cases then take minutes and gigabytes: only 10 MB is run so).
//
//   build-rel/bench_long_texts [--whole]
//
// Build: cmake --build build-rel -j3 --target bench_long_texts.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/system.h"

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "game/frame_loop.h"
#include "game/startup.h"

#include "bench/bench_support.h"

namespace {

using bench::Clock;
using bench::ms_since;

enum class Place { MapPage, MapPageHovered, StatusLine };
const char* place_name(Place p) {
    return p == Place::MapPage          ? "\" Mapa \" page"
           : p == Place::MapPageHovered ? "\" Mapa \" page, pointer on the name"
                                        : "status line, refused name";
}

long peak_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int run_case(Place place, size_t bytes, bool whole) {
    pf::HeadlessConfig config;
    config.desktop_width = 1024;
    config.desktop_height = 768;
    pf::enable_headless(config);
    if (!start_up()) {
        std::printf("start-up failed\n");
        return 1;
    }
    run_frame();
    pf::set_text_cutting(!whole);
    text name;
    const std::string word = "Desant na Belmorak ";
    name.reserve(bytes);
    while (name.size() < bytes) name.append(word, 0, std::min(word.size(), bytes - name.size()));
    editor_mode = 1;
    simulation_running = 0;
    if (place == Place::StatusLine) {
        status_message = text("Niedozwolona nazwa pliku: "_pl) + name;
    } else {
        editor_page = 1;
        map_name = name;
    }
    if (place == Place::MapPageHovered) pf::script_mouse_position(30, 106);
    const long before_kb = peak_kb();
    auto t = Clock::now();
    run_frame();
    const double first_ms = ms_since(t);
    // Frames with the long text and with a short one take turns, so that
    // the machine's load falls on both alike.
    text& shown = place == Place::StatusLine ? status_message : map_name;
    text other = "Desant na Belmorak";
    constexpr int BLOCKS = 6, BLOCK_FRAMES = 5;
    double ms[2] = {0, 0};
    for (int block = 0; block < 2 * BLOCKS; ++block) {
        std::swap(shown, other);  // the short text in the even blocks
        t = Clock::now();
        for (int f = 0; f < BLOCK_FRAMES; ++f) run_frame();
        ms[block % 2] += ms_since(t);
    }
    std::printf(
        "%-36s %4zu MB%s: first frame %8.2f ms, then %7.2f ms against %7.2f ms with a "
        "short name; peak +%6.1f MB\n",
        place_name(place), bytes >> 20, whole ? " whole" : "", first_ms,
        ms[1] / (BLOCKS * BLOCK_FRAMES), ms[0] / (BLOCKS * BLOCK_FRAMES),
        double(peak_kb() - before_kb) / 1024.0);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool whole = argc > 1 && std::strcmp(argv[1], "--whole") == 0;
    for (size_t bytes : {size_t(10) << 20, size_t(100) << 20}) {
        if (whole && bytes > (size_t(10) << 20)) continue;
        for (Place place : {Place::MapPage, Place::MapPageHovered, Place::StatusLine}) {
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) _exit(run_case(place, bytes, whole));
            int status = 0;
            waitpid(child, &status, 0);
        }
    }
    return 0;
}
