// The quick save (F12) and quick load (F11), headless: on the demo map, and
// on a generated map of 300 terrain pieces with images of their own (200 x 150
// to 400 x 300, cut from the shipped terrain sets with shifted colours). It
// prints the save's time cold (every image encoded), with nothing changed,
// after 10 pieces were drawn into and after a load; the load's time; the
// plain pack writer's and image reader's times on the same images with the
// ratios; the file sizes; and whether every pixel came back. Last, the save as
// the player feels it on the generated map, paused and just quick-loaded:
// from the scripted release of F12, through run_frame, to the renamed pack,
// with the moments between as the save folder shows them from outside; in
// this process after many loads, and in fresh processes of their own whose
// first F11 loads that map, with F12 released the frame after the load or
// half a second after the F11 release.
//
//   bench_quick_save [base folder]   (default: the program's folder)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <random>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/pack.h"
#include "platform/sprite_png.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/scan_codes.h"
#include "core/world.h"

#include "mapfiles/image_pack.h"

#include "game/frame_loop.h"
#include "game/quick_saves.h"

#include "bench/bench_support.h"

namespace {

using bench::Clock;
using bench::ms_since;

constexpr int PIECES = 300;
constexpr int CHANGED_PIECES = 10;
constexpr int SOURCE_BASE = 60000;  // the terrain sets' images, while building

std::string host(const std::string& game_name) {
    return pf::host_path(game_name);
}

double file_kb(const std::string& game_name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(host(game_name), error);
    return error ? -1.0 : double(size) / 1024.0;
}

// Runs f `runs` times and gives the fastest: the machine is shared, and the
// fastest run is the one least disturbed.
template <class F>
double best_of(int runs, F&& f) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t = Clock::now();
        f();
        best = std::min(best, ms_since(t));
    }
    return best;
}

// Every piece image's pixels, to compare after the load.
std::vector<std::vector<uint32_t>> snapshot(const std::vector<int>& numbers) {
    std::vector<std::vector<uint32_t>> all;
    for (int n : numbers) {
        std::vector<uint32_t> pixels{uint32_t(pf::sprite_width(n)), uint32_t(pf::sprite_height(n))};
        for (int y = 0; y < pf::sprite_height(n); ++y)
            for (int x = 0; x < pf::sprite_width(n); ++x)
                pixels.push_back(pf::sprite_pixel(n, x, y));
        all.push_back(std::move(pixels));
    }
    return all;
}

// The plain reader: each entry through the general image reader, one by one.
double plain_read_ms(const std::string& pack) {
    std::vector<std::vector<uint8_t>> entries;
    pf::open_pack(pack);
    while (const std::vector<uint8_t>* entry = pf::next_pack_file()) entries.push_back(*entry);
    pf::close_pack();
    const auto t = Clock::now();
    for (size_t i = 0; i < entries.size(); ++i)
        pf::catch_sprite(SOURCE_BASE + int(i % 1000), entries[i].data(), entries[i].size());
    const double ms = ms_since(t);
    for (int i = 0; i < 1000; ++i) pf::free_sprite(SOURCE_BASE + i);
    return ms;
}

void report_save(const char* what, double ms) {
    std::printf("  quick save, %-34s %9.1f ms\n", what, ms);
}

void report_map(const char* name, bool changed_pieces_too) {
    const std::vector<int> numbers = piece_image_numbers();
    std::printf("%s: %d terrain pieces, %zu images\n", name, count_list(terrain_piece_list),
                numbers.size());

    // The plain writer first, while no image has a kept PNG yet.
    const auto plain_start = Clock::now();
    write_image_pack_plain("save\\bench_plain.pak");
    const double plain_ms = ms_since(plain_start);
    const double plain_kb = file_kb("save\\bench_plain.pak");

    const auto cold_start = Clock::now();
    quick_save();
    const double cold_ms = ms_since(cold_start);
    const double new_kb = file_kb("save\\quicksave.pak");
    const double unchanged_ms = best_of(3, [] { quick_save(); });
    report_save("first (images as loaded or drawn):", cold_ms);
    report_save("again, nothing changed:", unchanged_ms);
    std::printf("  plain pack writer alone (encode twice, level 9): %9.1f ms\n", plain_ms);
    std::printf("  ratio plain pack / first save: %.1f, plain pack / unchanged save: %.1f\n",
                plain_ms / cold_ms, plain_ms / unchanged_ms);
    std::printf("  pack size: plain %.0f KB, game's %.0f KB (%.2f x)\n", plain_kb, new_kb,
                new_kb / plain_kb);

    if (changed_pieces_too) {
        // Craters and blood: discs and dots drawn into the four images of 10 pieces.
        std::mt19937 rng(7);
        int piece_index = 0;
        for (const TerrainPieceRecord& piece : terrain_piece_list) {
            if (piece_index++ % (PIECES / CHANGED_PIECES) != 0) continue;
            for (int layer = 1; layer <= 4; ++layer) {
                const int n = piece_image_number(piece, layer);
                if (!pf::start_drawing(pf::sprite_output(n))) continue;
                const int w = pf::sprite_width(n), h = pf::sprite_height(n);
                pf::draw_circle(int(rng() % unsigned(w)), int(rng() % unsigned(h)), 20,
                                COLOUR_KEY_MAGENTA);
                pf::plot(int(rng() % unsigned(w)), int(rng() % unsigned(h)), pf::rgb(150, 0, 0));
                pf::stop_drawing();
            }
        }
        const auto t = Clock::now();
        quick_save();
        report_save("after drawing into 10 pieces:", ms_since(t));
        // One pixel in every image, again: each is encoded anew, as in the
        // first save, but with the memory of the first save at hand.
        for (int n : numbers) pf::set_sprite_pixel(n, 0, 0, pf::sprite_pixel(n, 0, 0) ^ 1);
        const auto all = Clock::now();
        quick_save();
        report_save("after drawing into every piece:", ms_since(all));
    }

    const std::vector<std::vector<uint32_t>> before = snapshot(numbers);
    const double load_ms = best_of(3, [] { quick_load(); });
    const bool same = snapshot(piece_image_numbers()) == before;
    std::printf("  quick load:                                   %9.1f ms (pixels %s)\n", load_ms,
                same ? "identical" : "DIFFERENT");
    const double after_load_ms = best_of(3, [] { quick_save(); });
    report_save("after the load:", after_load_ms);
    const double plain_read = plain_read_ms("save\\quicksave.pak");
    std::printf(
        "  plain image reader alone, same pack:          %9.1f ms (ratio plain / load "
        "%.1f)\n",
        plain_read, plain_read / load_ms);
    pf::delete_file("save\\bench_plain.pak");
}

// [SECTION] the generated map

struct Source {
    int number;
    int width, height;
};

// The sixteen images of the four terrain sets, by layer.
std::vector<Source> load_sources(int layer) {
    static const char* const sets[] = {"ruiny", "chata", "jaskinia", "bunkier"};
    static const char* const files[] = {"ziemia.png", "po.png", "przed.png", "widok.png"};
    std::vector<Source> sources;
    for (int s = 0; s < 4; ++s) {
        const int n = SOURCE_BASE + layer * 10 + s;
        const std::string file = std::string("tereny\\") + sets[s] + "\\" + files[layer - 1];
        if (pf::load_sprite(n, file, pf::SPRITE_MODE_PLAIN))
            sources.push_back({n, pf::sprite_width(n), pf::sprite_height(n)});
    }
    return sources;
}

// A w x h image cut from a terrain set's image of the same layer at a random
// place, its colours shifted; the key colour stays where it was.
void make_piece_image(int n, int layer, const std::vector<Source>& sources, std::mt19937& rng) {
    const int w = 200 + int(rng() % 201), h = 150 + int(rng() % 151);
    pf::create_sprite(n, w, h);
    if (sources.empty()) return;
    const Source& s = sources[rng() % sources.size()];
    const int ox = int(rng() % unsigned(s.width)), oy = int(rng() % unsigned(s.height));
    const int dr = int(rng() % 40) - 20, dg = int(rng() % 40) - 20, db = int(rng() % 40) - 20;
    auto shift = [](int c, int d) { return std::min(254, std::max(0, c + d)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = pf::sprite_pixel(s.number, (x + ox) % s.width, (y + oy) % s.height);
            const uint32_t out = c == COLOUR_KEY_MAGENTA ? c
                                                         : pf::rgb(shift(int(c & 255), dr),
                                                                   shift(int(c >> 8 & 255), dg),
                                                                   shift(int(c >> 16 & 255), db));
            pf::set_sprite_pixel(n, x, y, out);
        }
    (void)layer;
}

bool build_generated_map() {
    std::vector<Source> sources[5];
    for (int layer = 1; layer <= 4; ++layer) sources[layer] = load_sources(layer);
    if (sources[1].empty()) return false;
    clear_list(terrain_piece_list);
    for (int k = 1; k <= 1000; ++k)
        for (int layer = 1; layer <= 4; ++layer) pf::free_sprite(k + layer * TERRAIN_IMAGE_BAND);
    std::mt19937 rng(2026);
    for (int i = 0; i < PIECES; ++i) {
        TerrainPieceRecord* piece = add_element(terrain_piece_list);
        piece->piece_id = float(i + 1);
        piece->x = float(i) * 500;
        piece->y = 1000;
        for (int layer = 1; layer <= 4; ++layer)
            make_piece_image(piece_image_number(*piece, layer), layer, sources[layer], rng);
        piece->width = float(pf::sprite_width(piece_image_number(*piece, 1)));
        piece->height = float(pf::sprite_height(piece_image_number(*piece, 1)));
    }
    for (int layer = 1; layer <= 4; ++layer)
        for (const Source& s : sources[layer]) pf::free_sprite(s.number);
    return true;
}

// [SECTION] the save as the player feels it

// What the save folder shows from outside, each moment as this process's
// clock saw it: a thread waits on the folder's changes, so the moments do not
// wait for the frame.
struct FolderEvent {
    Clock::time_point at;
    uint32_t mask;
    std::string name;
};

class FolderWatch {
  public:
    explicit FolderWatch(const std::string& folder) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) return;
        if (inotify_add_watch(fd_, folder.c_str(),
                              IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO) < 0)
            return;
        thread_ = std::thread([this] { run(); });
    }
    ~FolderWatch() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return thread_.joinable(); }
    std::vector<FolderEvent> events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.clear();
    }
    // The first event of this kind on this name, if any.
    bool find(uint32_t mask, const char* name, Clock::time_point& at) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const FolderEvent& e : events_)
            if ((e.mask & mask) && e.name == name) {
                at = e.at;
                return true;
            }
        return false;
    }

  private:
    void run() {
        alignas(inotify_event) char buffer[16 * 1024];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            const Clock::time_point at = Clock::now();
            if (got <= 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            for (ssize_t i = 0; i < got;) {
                inotify_event event;
                std::memcpy(&event, buffer + i, sizeof event);
                const char* name = buffer + i + sizeof event;
                events_.push_back({at, event.mask, event.len ? std::string(name) : std::string()});
                i += ssize_t(sizeof event + event.len);
            }
        }
    }
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<FolderEvent> events_;
};

// When the frame that carries the save had read its input, from the phase
// observer: the quick save runs right after.
Clock::time_point input_examined;
void note_phase(void (*phase)()) {
    if (phase == examine_input) input_examined = Clock::now();
}

struct FeltSave {
    double seen, save_begun, data_written, pack_opened, pack_written, synced, renamed, frame;
    uint32_t slept;
    double load;  // the F11 release to the end of the frame that loaded
};

// F12 pressed, held through frames until `let_go` (none: the next frame),
// then released. A player who lets go while a frame still runs feels the
// time from that moment: when the frame ends late, the release counts from
// `let_go`, as the key's event waited for the frame.
bool felt_save(FolderWatch& watch, FeltSave& out, Clock::time_point let_go = {}) {
    pf::script_key_down(KEY_F12);
    run_frame();
    watch.clear();
    while (Clock::now() < let_go) run_frame();
    const uint32_t slept_before = pf::total_sleep_ms();
    const auto released = let_go == Clock::time_point{} ? Clock::now() : let_go;
    pf::script_key_up(KEY_F12);
    run_frame();
    const auto frame_end = Clock::now();
    out.slept = pf::total_sleep_ms() - slept_before;
    Clock::time_point renamed;
    // The folder's last word may come a moment after the frame.
    for (int i = 0; i < 200 && !watch.find(IN_MOVED_TO, "quicksave.pak", renamed); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Clock::time_point data_open, data_closed, pack_open, pack_closed, set_aside;
    if (!watch.find(IN_MOVED_TO, "quicksave.pak", renamed) ||
        !watch.find(IN_CREATE, "quicksave.dat.new", data_open) ||
        !watch.find(IN_CLOSE_WRITE, "quicksave.dat.new", data_closed) ||
        !watch.find(IN_CREATE, "quicksave.pak.new", pack_open) ||
        !watch.find(IN_CLOSE_WRITE, "quicksave.pak.new", pack_closed) ||
        !watch.find(IN_MOVED_FROM, "quicksave.pak", set_aside))
        return false;
    out.seen = bench::ms_between(released, input_examined);
    out.save_begun = bench::ms_between(released, data_open);
    out.data_written = bench::ms_between(released, data_closed);
    out.pack_opened = bench::ms_between(released, pack_open);
    out.pack_written = bench::ms_between(released, pack_closed);
    out.synced = bench::ms_between(released, set_aside);
    out.renamed = bench::ms_between(released, renamed);
    out.frame = bench::ms_between(released, frame_end);
    return true;
}

// F11 tapped; the ms from its release to the end of the frame that loaded.
double timed_quick_load() {
    pf::script_key_down(KEY_F11);
    run_frame();
    const auto released = Clock::now();
    pf::script_key_up(KEY_F11);
    run_frame();
    return ms_since(released);
}

void print_felt_saves(const char* what, std::vector<FeltSave> runs) {
    if (runs.empty()) {
        std::printf("  %s: the felt save was not seen in the folder\n", what);
        return;
    }
    std::sort(runs.begin(), runs.end(),
              [](const FeltSave& a, const FeltSave& b) { return a.renamed < b.renamed; });
    std::printf(
        "  felt save, %s: ms from the F12 release (%zu runs, fastest / median by the "
        "rename)\n",
        what, runs.size());
    const FeltSave& best = runs.front();
    const FeltSave& median = runs[runs.size() / 2];
    auto line = [&](const char* what, double FeltSave::*field) {
        std::printf("    %-44s %7.1f %7.1f\n", what, best.*field, median.*field);
    };
    line("release seen by the frame's input", &FeltSave::seen);
    line("data file opened (first temporary file)", &FeltSave::save_begun);
    line("data file closed", &FeltSave::data_written);
    line("pack opened", &FeltSave::pack_opened);
    line("pack closed", &FeltSave::pack_written);
    line("files flushed (the old pack set aside)", &FeltSave::synced);
    line("pack renamed into place", &FeltSave::renamed);
    line("frame ended", &FeltSave::frame);
    std::printf("    %-44s %7u %7u\n", "frame's sleep, ms of the headless clock", best.slept,
                median.slept);
    line("the load's frame, from the F11 release", &FeltSave::load);
}

void report_felt_save() {
    FolderWatch watch(host("save"));
    if (!watch.ok()) {
        std::printf("  the save folder cannot be watched: no felt save\n");
        return;
    }
    quick_save();
    simulation_running = 0;
    double load = timed_quick_load();
    for (int i = 0; i < 3; ++i) run_frame();
    observe_phases(note_phase);
    constexpr int RUNS = 7;
    std::vector<FeltSave> runs;
    for (int i = 0; i < RUNS; ++i) {
        FeltSave run{};
        if (felt_save(watch, run)) {
            run.load = load;
            runs.push_back(run);
        }
        load = timed_quick_load();  // each save just after a load, as the player has it
        for (int k = 0; k < 3; ++k) run_frame();
    }
    observe_phases(nullptr);
    print_felt_saves("paused, after F11, in this process", runs);
}

// [SECTION] the felt save in a fresh process

// The child's line: the moments of one felt save, or nothing.
constexpr const char* FRESH_LINE = "fresh save:";

// A process of its own, started with the quick save of the generated map in
// the save folder: paused, F11 (the process's first load of that map), then
// F12 released `wait_ms` after the F11 release, or the frame after the
// load's frame for 0.
int run_fresh_save(int wait_ms, const std::string& base) {
    pf::HeadlessConfig config;
    if (!base.empty()) config.base_folder = base + "/";
    pf::enable_headless(config);
    if (!bench::start_game()) return 1;
    FolderWatch watch(host("save"));
    if (!watch.ok()) return 1;
    simulation_running = 0;
    for (int i = 0; i < 3; ++i) run_frame();
    pf::script_key_down(KEY_F11);
    run_frame();
    const auto f11_released = Clock::now();
    pf::script_key_up(KEY_F11);
    run_frame();
    FeltSave run{};
    run.load = ms_since(f11_released);
    observe_phases(note_phase);
    const Clock::time_point let_go =
        wait_ms > 0 ? f11_released + std::chrono::milliseconds(wait_ms) : Clock::time_point{};
    const bool seen = felt_save(watch, run, let_go);
    observe_phases(nullptr);
    if (seen)
        std::printf("%s %f %f %f %f %f %f %f %f %u %f\n", FRESH_LINE, run.seen, run.save_begun,
                    run.data_written, run.pack_opened, run.pack_written, run.synced, run.renamed,
                    run.frame, run.slept, run.load);
    std::fflush(stdout);
    pf::shutdown_and_exit();
    return 0;
}

std::string program_path() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

// Each fresh process leaves the quick save as it found it (the same world
// saved again), so the next one loads the same map.
void report_fresh_saves(const std::string& base) {
    const std::string program = program_path();
    if (program.empty()) return;
    constexpr int RUNS = 3;
    for (int wait_ms : {0, 500}) {
        std::vector<FeltSave> runs;
        for (int i = 0; i < RUNS; ++i) {
            std::string command = "'" + program + "' --fresh " + std::to_string(wait_ms);
            if (!base.empty()) command += " '" + base + "'";
            FILE* child = ::popen(command.c_str(), "r");
            if (!child) continue;
            char buffer[1024];
            while (std::fgets(buffer, sizeof buffer, child)) {
                FeltSave run{};
                if (std::strncmp(buffer, FRESH_LINE, std::strlen(FRESH_LINE)) == 0 &&
                    std::sscanf(buffer + std::strlen(FRESH_LINE),
                                "%lf %lf %lf %lf %lf %lf %lf %lf %u %lf", &run.seen,
                                &run.save_begun, &run.data_written, &run.pack_opened,
                                &run.pack_written, &run.synced, &run.renamed, &run.frame,
                                &run.slept, &run.load) == 10)
                    runs.push_back(run);
            }
            ::pclose(child);
        }
        const std::string what =
            wait_ms > 0 ? "fresh process, released " + std::to_string(wait_ms) + " ms after F11"
                        : std::string("fresh process, released the frame after F11's load");
        print_felt_saves(what.c_str(), runs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--fresh") == 0)
        return run_fresh_save(std::atoi(argv[2]), argc > 3 ? argv[3] : "");
    if (!bench::start_headless({}, argc, argv)) return 1;
    if (!pf::file_exists("save")) pf::create_folder("save");
    if (count_list(terrain_piece_list) > 0)
        report_map("demo map", false);
    else
        std::printf("demo map: not found in %s\n", host("mapy").c_str());

    if (!build_generated_map()) {
        std::printf("generated map: the terrain sets are missing from %s\n",
                    host("tereny").c_str());
    } else {
        report_map("generated map", true);
        report_felt_save();
        report_fresh_saves(argc > 1 ? argv[1] : "");
    }
    pf::delete_file("save\\quicksave.dat");
    pf::delete_file("save\\quicksave.pak");
    pf::shutdown_and_exit();
    return 0;
}
