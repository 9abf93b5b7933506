// Runs make_assets_world and reads back what it wrote: PNG pictures (through
// libpng) and WAV sounds.
//
// Finding the generator: the environment variable BELMORAK_WORLD_GENERATOR
// wins when it is set; otherwise the program is looked for beside the build's
// tools. Tests are built in <build>/tests/ and generators in <build>/tools/,
// so the path is <folder of this test>/../tools/make_assets_world. Build the
// generator (any full build does; the target is make_assets_world) first.
//
// CTest runs every test case as a process of its own, so the output of one
// run is kept beside the test program (<build>/tests/assets_world_output/)
// with a stamp of the generator's size and time, and is made again only when
// the generator changes. A run writes into a fresh folder that is renamed into
// place, so parallel test processes never see half a folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace world_test {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb kMagenta{255, 0, 255};
constexpr const char* kStampName = ".generator_stamp";
constexpr Rgb kBlack{0, 0, 0};

struct Picture {
    int w = 0, h = 0;
    std::vector<Rgb> px;
    bool ok() const { return w > 0 && h > 0; }
    Rgb at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

struct Wave {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;  // interleaved
    double seconds() const {
        return channels && rate ? double(samples.size()) / channels / rate : 0.0;
    }
};

// The output folder of the current generator (ends in '/'), or an empty
// string with the reason in *error. The folder holds one extra file, the
// stamp kStampName.
const std::string& generated_root(std::string* error);
// Runs the generator into `folder`; true when it exited with status 0.
bool run_generator(const std::string& folder, std::string* error);

// Host path of a game name ("grafa\\tektury\\skala.png") below root.
std::string host(const std::string& root, const std::string& game_name);
bool file_exists(const std::string& path);
std::string read_file(const std::string& path);

Picture load_png(const std::string& path);
Wave load_wav(const std::string& path);

}  // namespace world_test
