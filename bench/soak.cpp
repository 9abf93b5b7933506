// Long play of the shipped demo map, headless, at top speed (frame time 0):
// the computer's soldiers and pilots fight while the player's keys and mouse
// are driven at random; every few hundred frames a quick save (F12) and a
// quick load (F11) right after it; now and then the Esc menu with one of its
// panels, or the editor with a few of its pages and "* Stop" / "Start *".
// When the game ends itself (mission won, the player killed) it is started
// again on the demo map. It prints the frames, the saves and loads, whether
// every quick save came back (the load said so and the world's fixed parts
// were the same as when saved), the restarts, and the memory: VmRSS and the
// heap in use (the allocator's own count) once a minute, after the first
// minute, at its peak and at the end, with the ratios to the first minute.
//
//   soak <seconds> [game folder] [restart every <s> seconds]
//   (defaults: 60; the program's folder; only when the game ends)
//
// The level after the first minute should be that of a process that has
// been everywhere the soak goes: the soak starts with every panel of the
// menu and every page of the editor, and ends the game once with End half a
// minute in, because the first start of the process leaves pages untouched
// that every later start touches (blocks handed out zeroed come from fresh
// pages only the first time).
//
// The game runs in a temporary folder of its own that links the game folder's
// assets and copies its maps, so the saves never land in the build's folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "game/frame_loop.h"

#include "bench/bench_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN_HEAP 1
#endif
#endif
#ifdef SOAK_ASAN_HEAP
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

std::mt19937 rng(2026);

int random_below(int n) {
    return int(rng() % unsigned(n));
}

struct Figures {
    long frames = 0;
    long saves = 0;
    long loads = 0;
    long saves_unreadable = 0;
    long menu_visits = 0;
    long editor_visits = 0;
    long restarts_won = 0;
    long restarts_lost = 0;
    long restarts_other = 0;
    long restarts_forced = 0;
};
Figures figures;

// Whether the last frame ended the program (an exit was taken).
bool ended = false;

void frame() {
    if (ended) return;
    ++figures.frames;
    if (!run_frame() || pf::program_ended()) ended = true;
}

void tap(int code) {
    pf::script_key_down(code);
    frame();
    pf::script_key_up(code);
    frame();
}

void click_at(int x, int y) {
    pf::script_mouse_position(x, y);
    pf::script_mouse_button(1, true);
    frame();
    pf::script_mouse_button(1, false);
    frame();
}

void click_label(int x, int y, const text& label) {
    click_at(x + pf::text_width(label) / 2, y + pf::text_height(label) / 2);
}

// [SECTION] the player's keys and mouse at random

// Game keys that neither leave play nor change the pace: the soldier's
// moves, weapons and jumps, pause and the camera's followers. Esc, F2, F11,
// F12, End and the frame time keys are the scheduled episodes' own.
const int PLAY_KEYS[] = {
    KEY_P,          KEY_F5,         KEY_F6,     KEY_F7,     KEY_UP,     KEY_DOWN,
    KEY_LEFT,       KEY_RIGHT,      17 /* W */, 30 /* A */, 31 /* S */, 32 /* D */,
    28 /* Enter */, 57 /* Space */, 2,          3,          4,          5};
bool held[std::size(PLAY_KEYS)] = {};

void release_everything() {
    for (size_t k = 0; k < std::size(PLAY_KEYS); ++k)
        if (held[k]) pf::script_key_up(PLAY_KEYS[k]), held[k] = false;
    pf::script_mouse_button(1, false);
    pf::script_mouse_button(2, false);
}

void random_input() {
    for (size_t k = 0; k < std::size(PLAY_KEYS); ++k) {
        if (random_below(23) != 0) continue;
        held[k] = !held[k];
        if (held[k])
            pf::script_key_down(PLAY_KEYS[k]);
        else
            pf::script_key_up(PLAY_KEYS[k]);
    }
    if (random_below(4) == 0)
        pf::script_mouse_motion(random_below(201) - 100, random_below(201) - 100);
    if (random_below(17) == 0) pf::script_mouse_button(1 + random_below(2), random_below(2) == 0);
}

// [SECTION] quick save and load

int static_counts[3];

void take_static_counts(int* into) {
    into[0] = count_list(triangle_list);
    into[1] = count_list(terrain_piece_list);
    into[2] = waypoint_last;
}

// F12, then F11 at once: the load must say it read the save, and the world's
// parts that play never changes must be those of the save.
void save_and_load() {
    release_everything();
    frame();
    tap(KEY_F12);
    if (ended) return;
    ++figures.saves;
    const bool saved = status_message == text("Zapisano quicksave"_pl);
    take_static_counts(static_counts);
    tap(KEY_F11);
    if (ended) return;
    ++figures.loads;
    int after[3];
    take_static_counts(after);
    const bool loaded = status_message == text("Wyczytano quicksave");
    if (!saved || !loaded || after[0] != static_counts[0] || after[1] != static_counts[1] ||
        after[2] != static_counts[2]) {
        ++figures.saves_unreadable;
        std::printf("quick save %ld not read back: \"%s\"\n", figures.saves,
                    status_message.c_str());
    }
}

// [SECTION] the menu and the editor

// Esc, panel `row` (1 to 3; 0: none) by its button, a few frames with the
// pointer wandering over the panel without pressing, Esc again.
void visit_menu(int row) {
    release_everything();
    frame();
    tap(KEY_ESCAPE);
    if (ended) return;
    ++figures.menu_visits;
    static const char* const PANELS[] = {" Wyczytaj ", " Zapisz ", " Opcje "};
    if (row > 0) {
        const text label = PANELS[row - 1];
        const int width = pf::text_width(label);
        click_label(screen_width / 2 - width / 2, screen_height - 100 + 20 * row, label);
    }
    for (int i = 0; i < 20 + random_below(40) && !ended; ++i) {
        pf::script_mouse_position(random_below(screen_width), random_below(screen_height - 120));
        frame();
    }
    tap(KEY_ESCAPE);
}

// The editor's menu bar: pages 1 to 9, then "* Stop" and "Start *".
const std::string_view MENU_BAR_LABELS[] = {" Mapa "_pl,     " Teren "_pl,      " Trójkąt "_pl,
                                            " Żołnierz "_pl, " Helikopter "_pl, " Waypoint "_pl,
                                            " Inne "_pl,     " Ozdobki "_pl,    " Puste===== "_pl,
                                            "* Stop"_pl,     "Start *"_pl};
const int MENU_BAR_X[] = {10, 80, 150, 220, 300, 380, 470, 520, 600, 700, 750};

void press_menu_bar(int index) {
    click_label(MENU_BAR_X[index - 1], 10, text(MENU_BAR_LABELS[index - 1]));
}

// F2, "* Stop" or not, two to four pages at random (or every page in turn,
// stopped) with the pointer resting over each, "Start *" when stopped, F2
// again.
void visit_editor(bool every_page) {
    release_everything();
    pf::script_mouse_position(screen_width - 5, screen_height / 2);
    frame();
    tap(KEY_F2);
    if (ended) return;
    ++figures.editor_visits;
    const bool stop = every_page || random_below(2) == 0;
    if (stop) press_menu_bar(10);
    const int pages = every_page ? 9 : 2 + random_below(3);
    for (int p = 1; p <= pages && !ended; ++p) {
        press_menu_bar(every_page ? p : 1 + random_below(9));
        for (int i = 0; i < 10 && !ended; ++i) {
            pf::script_mouse_position(screen_width - 5, 40 + random_below(screen_height - 80));
            frame();
        }
    }
    if (stop) press_menu_bar(11);
    pf::script_mouse_position(screen_width - 5, screen_height / 2);
    frame();
    tap(KEY_F2);
}

// [SECTION] the game, its restarts and the memory

pf::HeadlessConfig config;
size_t messages_at_start = 0;

bool start() {
    ended = false;
    pf::enable_headless(config);
    if (!bench::start_game()) return false;
    frame_time_ms = 0;
    messages_at_start = pf::recorded_messages().size();
    return true;
}

// The cause of the end, from the box the exit showed; End is the soak's own.
bool end_forced = false;
void count_restart() {
    if (end_forced) {
        ++figures.restarts_forced;
        end_forced = false;
        return;
    }
    const auto& messages = pf::recorded_messages();
    const text title = messages.size() > messages_at_start ? messages.back().title : text();
    if (title.find(text("Wygrałeś"_pl)) != text::npos)
        ++figures.restarts_won;
    else if (title.find(text("Przegrałeś"_pl)) != text::npos)
        ++figures.restarts_lost;
    else
        ++figures.restarts_other;
}

long status_kb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

// The blocks the program holds, as its allocator counts them: memory the
// game keeps, apart from the pages the system maps for it.
long heap_in_use_kb() {
#ifdef SOAK_ASAN_HEAP
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

// End, as the player would press it (released first so it counts as pushed).
void force_end() {
    release_everything();
    frame();
    end_forced = true;
    tap(KEY_END);
    if (!ended) end_forced = false;
}

struct MemoryLevel {
    long rss = -1;
    long heap = -1;
};

MemoryLevel memory_now() {
    return {status_kb("VmRSS"), heap_in_use_kb()};
}

std::string make_game_folder(const fs::path& shipped) {
    std::string pattern = (fs::temp_directory_path() / "belmorak-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::string();
    const fs::path own(pattern);
    std::error_code error;
    for (const char* folder : {"grafa", "dzwieki", "ozdobki", "tereny"})
        fs::create_directory_symlink(fs::absolute(shipped / folder), own / folder, error);
    fs::copy(shipped / "mapy", own / "mapy", error);
    return pattern + "/";
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const fs::path shipped = argc > 2 && argv[2][0] != 0
                                 ? fs::path(argv[2])
                                 : fs::read_symlink("/proc/self/exe").parent_path();
    const double restart_every_s = argc > 3 ? std::atof(argv[3]) : 0.0;
    if (!fs::exists(shipped / "mapy" / "demo.dat")) {
        std::printf("no demo map in %s\n", (shipped / "mapy").c_str());
        return 1;
    }
    const std::string own = make_game_folder(shipped);
    if (own.empty()) return 1;
    config.base_folder = own;
    if (!start()) return 1;

    const bench::Clock::time_point began = bench::Clock::now();
    MemoryLevel minute, peak, end;
    int minutes_printed = 0;
    double next_sample_s = 0.0;
    bool toured = false, warmed_up = false;
    double next_forced_s = restart_every_s > 0 ? restart_every_s : -1.0;
    long next_save = 200 + random_below(200);
    while (bench::ms_since(began) < seconds * 1000.0) {
        const double now_s = bench::ms_since(began) / 1000.0;
        if (now_s >= 60.0 * (minutes_printed + 1)) {
            ++minutes_printed;
            const MemoryLevel level = memory_now();
            if (minutes_printed == 1) minute = peak = level;
            std::printf("  minute %d: %ld frames, VmRSS %ld KB, heap in use %ld KB, restarts %ld\n",
                        minutes_printed, figures.frames, level.rss, level.heap,
                        figures.restarts_won + figures.restarts_lost + figures.restarts_other +
                            figures.restarts_forced);
            std::fflush(stdout);
        }
        if (minute.rss > 0 && now_s >= next_sample_s) {
            next_sample_s = now_s + 1.0;
            const MemoryLevel level = memory_now();
            peak.rss = std::max(peak.rss, level.rss);
            peak.heap = std::max(peak.heap, level.heap);
        }
        if (!toured) {
            toured = true;
            for (int row = 1; row <= 3; ++row) visit_menu(row);
            visit_editor(true);
        } else if (!warmed_up && now_s >= 30.0) {
            warmed_up = true;
            force_end();
        } else if (next_forced_s > 0 && now_s >= next_forced_s) {
            next_forced_s += restart_every_s;
            force_end();
        } else if (figures.frames >= next_save) {
            save_and_load();
            next_save = figures.frames + 200 + random_below(200);
        } else if (random_below(1500) == 0) {
            visit_menu(random_below(4));
        } else if (random_below(1500) == 0) {
            visit_editor(false);
        } else {
            random_input();
            frame();
        }
        if (ended) {
            count_restart();
            pf::disable_headless();
            if (!start()) return 1;
        }
    }
    end = memory_now();
    const long hwm_end = status_kb("VmHWM");
    const double run_s = bench::ms_since(began) / 1000.0;

    std::printf("soak: %.0f s, %ld frames (%.0f a second)\n", run_s, figures.frames,
                double(figures.frames) / run_s);
    std::printf("  quick saves %ld, quick loads %ld, not read back %ld: %s\n", figures.saves,
                figures.loads, figures.saves_unreadable,
                figures.saves_unreadable == 0 ? "every quick save readable" : "FAULT");
    std::printf("  menu visits %ld, editor visits %ld\n", figures.menu_visits,
                figures.editor_visits);
    std::printf("  restarts: %ld won, %ld lost, %ld other, %ld by the soak's End\n",
                figures.restarts_won, figures.restarts_lost, figures.restarts_other,
                figures.restarts_forced);
    if (minute.rss > 0) {
        const auto ratio = [](long a, long b) { return double(a) / double(b); };
        std::printf(
            "  VmRSS: after the first minute %ld KB, peak %ld KB (ratio %.3f), at the end "
            "%ld KB (ratio %.3f)%s\n",
            minute.rss, peak.rss, ratio(peak.rss, minute.rss), end.rss, ratio(end.rss, minute.rss),
            ratio(peak.rss, minute.rss) <= 1.05 ? "" : ": over 5 %");
        std::printf(
            "  heap in use: after the first minute %ld KB, peak %ld KB (ratio %.3f), at "
            "the end %ld KB (ratio %.3f)\n",
            minute.heap, peak.heap, ratio(peak.heap, minute.heap), end.heap,
            ratio(end.heap, minute.heap));
        std::printf("  VmHWM (the process's peak, the first minute included) %ld KB\n", hwm_end);
    } else {
        std::printf(
            "  VmRSS at the end %ld KB, VmHWM %ld KB, heap in use %ld KB (run shorter than "
            "a minute)\n",
            end.rss, hwm_end, end.heap);
    }
    // The headless seam keeps every sound played for tests to read: memory
    // that grows with play but is not the game's.
    const size_t sounds = pf::recorded_sounds().size();
    std::printf("  sounds recorded by the headless seam since the last start: %zu (%.0f KB)\n",
                sounds, double(sounds * sizeof(pf::RecordedSound)) / 1024.0);
    if (!pf::program_ended()) pf::shutdown_and_exit();
    pf::disable_headless();
    std::error_code ignored;
    fs::remove_all(own, ignored);
    return figures.saves_unreadable == 0 ? 0 : 2;
}
