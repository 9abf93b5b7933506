/*
 * Finds and runs the asset generator once per test process, keeps its output in a shared folder
 * tied to a stamp of the generator, and reads back the PNG and WAV files the tests check.
 * generated_root builds a function-local static SharedRun on its first call. Its constructor
 * reuses the kept folder when that folder's stamp file matches, or else runs run_generator into a
 * pid-named folder and renames it into place. host turns backslashed game names into paths below
 * that root. load_png and load_wav return default, not-ok values on any failure.
 */
#include "tests/assets_world/generated_world.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <png.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace world_test {

namespace fs = std::filesystem;

namespace {

// The environment variable wins; otherwise the path goes two levels up from the running
// executable, so /b/tests/t gives /b/tools/make_assets_world. If /proc/self/exe cannot be read,
// the bare name is returned.
std::string generator_path() {
    if (const char* env = std::getenv("BELMORAK_WORLD_GENERATOR")) return env;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "make_assets_world";
    return (self.parent_path().parent_path() / "tools" / "make_assets_world").string();
}

// Size and modification time of the generator: a rebuilt generator gets a
// new stamp and its output is made again.
std::string generator_stamp(const std::string& program) {
    std::error_code ec;
    auto size = fs::file_size(program, ec);
    if (ec) return {};
    auto time = fs::last_write_time(program, ec);
    if (ec) return {};
    return std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
}

// Built once by generated_root; on success root holds the folder with a trailing '/', on each
// failure path error holds the reason.
struct SharedRun {
    std::string root;
    std::string error;
    SharedRun() {
        std::string program = generator_path();
        std::string stamp = generator_stamp(program);
        if (stamp.empty()) {
            error = "generator not found at " + program +
                    " (build make_assets_world, or set BELMORAK_WORLD_GENERATOR)";
            return;
        }
        std::error_code ec;
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        // Output sits beside the test executable, or in the system temp folder when the
        // executable's path is unknown.
        fs::path base = ec ? fs::temp_directory_path() : self.parent_path();
        fs::path kept = base / "assets_world_output";
        auto current = [&](const fs::path& folder) {
            return read_file((folder / kStampName).string()) == stamp;
        };
        if (current(kept)) {
            root = kept.string() + "/";
            return;
        }
        // The pid suffix keeps parallel test processes from generating into the same scratch
        // folder.
        fs::path fresh = base / ("assets_world_output." + std::to_string(getpid()));
        fs::remove_all(fresh, ec);
        fs::create_directories(fresh, ec);
        if (ec || !run_generator(fresh.string() + "/", &error)) {
            if (error.empty()) error = "cannot make " + fresh.string();
            fs::remove_all(fresh, ec);
            return;
        }
        // The stamp is written only after the generator succeeded, so a folder whose stamp matches
        // holds a finished run.
        std::ofstream(fresh / kStampName, std::ios::binary) << stamp;
        // Move a stale folder aside, then put the fresh one in its place; if
        // another test process was quicker, use its folder.
        fs::path stale = base / ("assets_world_stale." + std::to_string(getpid()));
        if (fs::exists(kept) && !current(kept)) {
            fs::rename(kept, stale, ec);
            fs::remove_all(stale, ec);
        }
        // If another process already renamed its own folder into place, this rename fails and the
        // fresh copy is dropped; current(kept) then decides whether the other process's output is
        // usable.
        fs::rename(fresh, kept, ec);
        if (ec) fs::remove_all(fresh, ec);
        if (current(kept))
            root = kept.string() + "/";
        else
            error = "cannot keep the generator's output in " + kept.string();
    }
};

}  // namespace

bool run_generator(const std::string& folder, std::string* error) {
    std::string program = generator_path();
    if (!fs::exists(program)) {
        *error = "generator not found at " + program +
                 " (build make_assets_world, or set BELMORAK_WORLD_GENERATOR)";
        return false;
    }
    // argv[0] is the program and argv[1] the output folder; the strings outlive the spawn and
    // wait.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                               const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        *error = "cannot start " + program;
        return false;
    }
    int status = 0;
    // Fails when waitpid errs, the child was killed by a signal, or it exited with a nonzero
    // status.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *error = program + " failed";
        return false;
    }
    return true;
}

const std::string& generated_root(std::string* error) {
    // The static is constructed on the first call only, so the generator runs at most once per
    // process.
    static SharedRun run;
    *error = run.error;
    return run.root;
}

// With root "/o/", "grafa\\a.png" becomes "/o/grafa/a.png".
std::string host(const std::string& root, const std::string& game_name) {
    std::string rel = game_name;
    for (char& c : rel)
        if (c == '\\') c = '/';
    return root + rel;
}

bool file_exists(const std::string& path) {
    return fs::is_regular_file(path);
}

// A missing file gives an empty string, so a folder without a stamp never counts as current.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

Picture load_png(const std::string& path) {
    Picture pic;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return pic;
    png_byte sig[8];
    if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
        std::fclose(f);
        return pic;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The buffers live in this frame, so an error's jump back here skips no
    // destructor.
    std::vector<png_byte> data;
    std::vector<png_bytep> rows;
    int w = 0, h = 0;
    // setjmp returns nonzero when libpng jumps back on a read error; the picture is then
    // discarded.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return Picture{};
    }
    png_init_io(png, f);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    // These transforms turn every pixel into 8-bit RGB, three bytes each, which the buffer size
    // below relies on.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    w = int(png_get_image_width(png, info));
    h = int(png_get_image_height(png, info));
    data.resize(size_t(w) * size_t(h) * 3);
    rows.resize(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[size_t(y)] = &data[size_t(y) * size_t(w) * 3];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    pic.w = w;
    pic.h = h;
    pic.px.resize(size_t(w) * size_t(h));
    for (size_t i = 0; i < pic.px.size(); ++i)
        pic.px[i] = {data[i * 3], data[i * 3 + 1], data[i * 3 + 2]};
    return pic;
}

Wave load_wav(const std::string& path) {
    Wave wave;
    std::string bytes = read_file(path);
    // RIFF fields are little-endian; u32 builds the value from its highest byte down.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
        return v;
    };
    auto u16 = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return wave;
    // The RIFF size must equal the file size minus 8: a 44-byte file needs 36.
    if (u32(4) + 8 != bytes.size()) return wave;
    bool have_format = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string tag = bytes.substr(at, 4);
        size_t size = u32(at + 4);
        size_t body = at + 8;
        if (body + size > bytes.size()) return wave;
        if (tag == "fmt " && size >= 16) {
            wave.format = int(u16(body));
            wave.channels = int(u16(body + 2));
            wave.rate = int(u32(body + 4));
            wave.bits = int(u16(body + 14));
            have_format = true;
        } else if (tag == "data" && have_format && wave.bits == 16) {
            wave.samples.resize(size / 2);
            for (size_t i = 0; i < wave.samples.size(); ++i)
                wave.samples[i] = int16_t(u16(body + 2 * i));
            wave.ok = true;
        }
        // Chunk bodies are padded to even length: a 5-byte body at 20 puts the next chunk at 34.
        at = body + size + (size & 1);
    }
    return wave;
}

}  // namespace world_test
