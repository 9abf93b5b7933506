// Files from strangers that claim far more than they hold: for each, a fresh
// process starts the game headless on a copy of the program's folder with
// that one file planted, and the bench prints the start-up's time (start_up()
// and the first frame), the time of the editor's " Dodaj " where a terrain
// set is the case, the process's peak memory, that peak above a plain start,
// and the status line the game shows. A case that outgrows 8 GB of address
// space or 150 s is stopped and says so.
//
// Last, the pictures that real maps bring in one load: the demo map's
// start-up and the stress map of the frame benches, saved and loaded again.
//
//   build-rel/bench_hostile_files [case ...]   (default: every case)
//
// Build: cmake --build build-rel -j3 --target bench_hostile_files.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/world.h"

#include "mapfiles/image_pack.h"

#include "menu/file_panels.h"

#include "game/frame_loop.h"
#include "game/quick_saves.h"
#include "game/startup.h"

#include "bench/bench_support.h"
#include "bench/stress_world.h"
#include "tools/worldgen/hostile_files.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::ms_since;

constexpr rlim_t ADDRESS_LIMIT = rlim_t(8) << 30;
constexpr unsigned TIME_LIMIT_S = 150;

// [SECTION] the files

// The size of the file planted last, for the table.
size_t planted_bytes = 0;

void put(const fs::path& file, const std::string& bytes) {
    planted_bytes = bytes.size();
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo map with ten terrain pieces, so that forty entries all have a
// place: the shipped four, then six more.
void put_ten_piece_demo(const fs::path& folder) {
    std::string dat = read_all(folder / "mapy/demo.dat");
    for (int id = 5; id <= 10; ++id)
        dat += "teren\r\n" + std::to_string(id * 300) + "\r\n900\r\n" + std::to_string(id) +
               "\r\n100\r\n100\r\n";
    put(folder / "mapy/demo.dat", dat);
}

void put_pack(const fs::path& folder, const std::string& entry, int count) {
    put_ten_piece_demo(folder);
    std::string pack;
    for (int i = 0; i < count; ++i) pack += entry;
    put(folder / "mapy/demo.pak", pack);
}

enum class Run { StartUp, TerrainAdd, RealMaps };

struct Case {
    const char* name;
    const char* what;
    void (*plant)(const fs::path& folder);
    Run run = Run::StartUp;
};

const Case CASES[] = {
    {"plain", "the shipped folder as it is", [](const fs::path&) {}},
    {"pack-1bit-4", "demo.pak: 4 entries, 1-bit PNG 8192 x 4096 padded",
     [](const fs::path& f) {
         put_pack(f, worldgen::pack_entry(worldgen::padded_one_bit_png(8192, 4096)), 4);
     }},
    {"pack-1bit-40", "demo.pak: 40 such entries",
     [](const fs::path& f) {
         put_pack(f, worldgen::pack_entry(worldgen::padded_one_bit_png(8192, 4096)), 40);
     }},
    {"pack-bomb-4", "demo.pak: 4 deflate bombs of 512 MB",
     [](const fs::path& f) { put_pack(f, worldgen::deflate_bomb_entry(), 4); }},
    {"bmp-30000", "ozdobki/x.png: 54-byte BMP, 30000 x 30000, 24-bit",
     [](const fs::path& f) { put(f / "ozdobki/x.png", worldgen::bmp_claiming(30000, 30000, 24)); }},
    {"bmp-60000", "ozdobki/x.png: 54-byte BMP, 60000 x 60000, 32-bit",
     [](const fs::path& f) { put(f / "ozdobki/x.png", worldgen::bmp_claiming(60000, 60000, 32)); }},
    {"gif-65535", "ozdobki/x.png: 29-byte GIF, 65535 x 65535",
     [](const fs::path& f) { put(f / "ozdobki/x.png", worldgen::gif_claiming(65535, 65535)); }},
    {"terrain-bmp", "tereny/zly/ziemia.png: the 30000 x 30000 BMP, \" Dodaj \"",
     [](const fs::path& f) {
         fs::create_directories(f / "tereny/zly");
         for (const auto& entry : fs::directory_iterator(f / "tereny/chata"))
             fs::copy_file(entry.path(), f / "tereny/zly" / entry.path().filename(),
                           fs::copy_options::overwrite_existing);
         put(f / "tereny/zly/ziemia.png", worldgen::bmp_claiming(30000, 30000, 24));
     },
     Run::TerrainAdd},
    {"real-maps", "the demo map, and the stress map saved and loaded", [](const fs::path&) {},
     Run::RealMaps},
};

// [SECTION] what real maps bring in one load

std::string utf8(const std::string& cp1250) {
    return pf::cp1250_to_utf8(cp1250);
}

int64_t piece_pixels() {
    int64_t pixels = 0;
    for (int n : piece_image_numbers())
        pixels += int64_t(pf::sprite_width(n)) * pf::sprite_height(n);
    return pixels;
}

// In the case's process, after its start-up.
void print_real_loads() {
    int64_t decorations = 0;
    for (int i = 1; i <= decoration_image_count; ++i)
        decorations += int64_t(pf::sprite_width(DECORATION_SPRITE_BASE + i)) *
                       pf::sprite_height(DECORATION_SPRITE_BASE + i);
    std::printf("demo map: %d pieces, %.2f M pixels; start-up decorations %.2f M pixels\n",
                count_list(terrain_piece_list), double(piece_pixels()) / 1e6,
                double(decorations) / 1e6);
    bench::build_stress_map();
    const int64_t built = piece_pixels();
    quick_save();
    clear_list(terrain_piece_list);
    pf::free_sprites(1001, 5000);
    const auto t = Clock::now();
    quick_load();
    const double load_ms = ms_since(t);
    std::printf(
        "stress map: %d pieces, %.2f M pixels built, %.2f M pixels after a quick save and load "
        "(%.0f ms), status \"%s\"\n",
        count_list(terrain_piece_list), double(built) / 1e6, double(piece_pixels()) / 1e6, load_ms,
        utf8(status_message).c_str());
}

// [SECTION] one case, in its own process

// " Dodaj " of the page "Teren" with the set "zly" chosen, held one frame.
double add_terrain_piece() {
    int32_t set = 0;
    for (size_t i = 1; i < terrain_set_names.size(); ++i)
        if (terrain_set_names[i] == "zly") set = int32_t(i);
    editor_mode = 1;
    editor_page = 2;
    simulation_running = 0;
    list_scroll = float(set);
    run_frame();
    pf::script_mouse_position(178, 66);
    pf::script_mouse_button(1, true);
    const auto t = Clock::now();
    run_frame();
    const double ms = ms_since(t);
    pf::script_mouse_button(1, false);
    run_frame();
    std::printf("pieces %d, ", count_list(terrain_piece_list));
    return ms;
}

int run_case(const std::string& folder, const Case& c) {
    rlimit limit{ADDRESS_LIMIT, ADDRESS_LIMIT};
    setrlimit(RLIMIT_AS, &limit);
    alarm(TIME_LIMIT_S);
    pf::HeadlessConfig config;
    config.base_folder = folder + "/";
    pf::enable_headless(config);
    const auto t = Clock::now();
    if (!start_up()) {
        std::printf("start-up failed\n");
        return 1;
    }
    run_frame();
    const double start_ms = ms_since(t);
    std::printf("start %.0f ms, ", start_ms);
    if (c.run == Run::TerrainAdd) std::printf("add %.0f ms, ", add_terrain_piece());
    if (c.run == Run::RealMaps) print_real_loads();
    std::printf("status \"%s\"\n", utf8(status_message).c_str());
    std::fflush(stdout);
    pf::shutdown_and_exit();
    return 0;
}

// [SECTION] the cases side by side

fs::path program_folder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A copy of what the program's folder ships, in a fresh temporary folder.
fs::path copy_of_program_folder() {
    char name[] = "/tmp/belmorak-hostile-XXXXXX";
    const fs::path folder = mkdtemp(name);
    for (const char* part : {"grafa", "dzwieki", "mapy", "ozdobki", "tereny"})
        fs::copy(program_folder() / part, folder / part, fs::copy_options::recursive);
    fs::create_directories(folder / "save");
    return folder;
}

struct Result {
    size_t bytes = 0;
    std::string line;
    long peak_kb = 0;
    bool stopped = false;
    const char* stop_reason = "";
};

Result run_in_child(const Case& c) {
    const fs::path folder = copy_of_program_folder();
    planted_bytes = 0;
    c.plant(folder);
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        const std::string self = fs::read_symlink("/proc/self/exe");
        execl(self.c_str(), self.c_str(), "--one", folder.c_str(), c.name, nullptr);
        _exit(127);
    }
    close(out[1]);
    Result r;
    r.bytes = planted_bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        r.line.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    r.peak_kb = usage.ru_maxrss;
    if (WIFSIGNALED(status)) {
        r.stopped = true;
        r.stop_reason =
            WTERMSIG(status) == SIGALRM ? "stopped after 150 s" : strsignal(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0 && r.line.empty()) {
        r.stopped = true;
        r.stop_reason = "failed";
    }
    while (!r.line.empty() && r.line.back() == '\n') r.line.pop_back();
    fs::remove_all(folder);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--one") == 0) {
        for (const Case& c : CASES)
            if (c.name == std::string(argv[3])) return run_case(argv[2], c);
        return 2;
    }
    std::vector<const Case*> chosen;
    for (const Case& c : CASES)
        for (int i = 1; i < argc || argc == 1; ++i)
            if (argc == 1 || c.name == std::string(argv[i]) || std::strcmp(c.name, "plain") == 0) {
                chosen.push_back(&c);
                break;
            }
    long plain_kb = 0;
    std::printf("%-14s %-58s %9s %8s %9s  %s\n", "case", "file", "bytes", "peak MB", "above MB",
                "start-up");
    for (const Case* c : chosen) {
        const Result r = run_in_child(*c);
        if (std::strcmp(c->name, "plain") == 0) plain_kb = r.peak_kb;
        std::printf("%-14s %-58s %9zu %8ld %9ld  %s%s\n", c->name, c->what, r.bytes,
                    r.peak_kb / 1024, (r.peak_kb - plain_kb) / 1024, r.stopped ? r.stop_reason : "",
                    r.line.c_str());
        std::fflush(stdout);
    }
    return 0;
}
