// A minute of play on the shipped demo map, pinned: the same seed and the same
// keys and mouse must give the same world in every frame, to the bit, and the
// same quick save, byte for byte. A change that moves what the game does
// (both a fast method and the plain one it is checked against, say) fails here
// and names the first frame in which the world differs.
//
// The reference run is kept in pinned_minute_hashes.h. After a change that is
// meant to alter play, remake it with
//   BELMORAK_REGENERATE_PINNED=1 build-test/tests/test_demo_map --gtest_filter='PinnedMinute.*'
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/headless.h"
#include "platform/system.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "tests/demo_map/pinned_minute_hashes.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_hash.h"

namespace {

// [SECTION] the minute

constexpr int FRAMES = 3000;  // a minute of the game's 50 frames a second

constexpr int KEY_W = 17, KEY_A = 30, KEY_S = 31, KEY_D = 32, KEY_Q = 16, KEY_E = 18;
constexpr int KEY_F4 = 62;
constexpr int KEY_DIGIT_1 = 2;  // "2" to "7" follow

// A key held down from one frame up to (not in) another.
struct Hold {
    int from, to, key;
};
// A mouse button, 1 left or 2 right, held likewise.
struct Press {
    int from, to, button;
};
// The pointer put at a window point before a frame.
struct Point {
    int frame, x, y;
};

// The player's minute: he takes every gun (F4), walks and jumps, fires the
// rifle, machine gun, shotgun and pistol, a bazooka rocket, a guided missile
// and a grenade, walks back to the huey, flies it up, across and round with
// its gun, rockets and a guided missile, jumps out by parachute, fires again,
// and the view follows a random soldier and comes back. A weapon fires once
// it is ready, 100 frames after it is taken. F12 comes at the end.
const Hold HOLDS[] = {
    {0, 3, KEY_F4},  // every gun and full ammunition
    {20, 120, KEY_D},
    {50, 53, KEY_W},
    {90, 93, KEY_W},
    {210, 212, KEY_DIGIT_1 + 2},  // machine gun
    {390, 392, KEY_DIGIT_1 + 3},  // shotgun
    {550, 552, KEY_DIGIT_1 + 4},  // pistol
    {710, 712, KEY_DIGIT_1 + 1},  // bazooka
    {840, 842, KEY_DIGIT_1 + 5},  // guided missile
    {970, 972, KEY_DIGIT_1 + 6},  // grenade
    {1090, 1092, KEY_F4},
    {1110, 1440, KEY_A},  // back to the huey
    {1450, 1452, KEY_ENTER},
    // In the huey: up, right, round and back.
    {1460, 1620, KEY_W},
    {1540, 1555, KEY_D},
    {1640, 1655, KEY_A},
    {1760, 1762, KEY_SPACE},
    {1780, 1900, KEY_W},
    {1800, 1830, KEY_A},
    {1850, 1852, KEY_Q},
    {1870, 1900, KEY_D},
    {1920, 1940, KEY_S},
    {1970, 1972, KEY_E},
    {2000, 2100, KEY_W},
    {2150, 2152, KEY_F4},
    {2200, 2300, KEY_W},
    {2330, 2332, KEY_ENTER},  // out, by parachute
    // On foot again.
    {2500, 2600, KEY_D},
    {2605, 2607, KEY_F4},
    {2615, 2617, KEY_DIGIT_1},  // rifle
    {2700, 2702, KEY_F5},
    {2750, 2752, KEY_F7},
};
const Press PRESSES[] = {
    {130, 200, 1},   {315, 380, 1},   {495, 540, 1},   {655, 700, 1},
    {815, 830, 1},   {945, 955, 1},   {1075, 1085, 1}, {1600, 1700, 1},
    {1720, 1740, 2}, {1900, 1950, 1}, {2720, 2790, 1},
};
const Point POINTS[] = {
    {0, 800, 360},    {700, 900, 250},  {980, 950, 300},  {1100, 200, 380},
    {1455, 800, 300}, {1840, 200, 400}, {2450, 700, 500},
};

void script_before(int frame) {
    for (const Point& p : POINTS)
        if (p.frame == frame) pf::script_mouse_position(p.x, p.y);
    for (const Hold& k : HOLDS) {
        if (k.from == frame) pf::script_key_down(k.key);
        if (k.to == frame) pf::script_key_up(k.key);
    }
    for (const Press& b : PRESSES) {
        if (b.from == frame) pf::script_mouse_button(b.button, true);
        if (b.to == frame) pf::script_mouse_button(b.button, false);
    }
    // The quick save, in the minute's last frames.
    if (frame == FRAMES - 4) pf::script_key_down(KEY_F12);
    if (frame == FRAMES - 2) pf::script_key_up(KEY_F12);
}

// [SECTION] the reference

std::string hex(uint64_t v) {
    char out[19];
    std::snprintf(out, sizeof out, "0x%016llx", static_cast<unsigned long long>(v));
    return out;
}

// Four hex digits of a frame's hash.
std::string digest(uint64_t v) {
    char out[5];
    std::snprintf(out, sizeof out, "%04x", unsigned(v & 0xffff));
    return out;
}

void write_reference(const std::vector<uint64_t>& frames, uint64_t dat, uint64_t pak) {
    const std::string file =
        std::string(BELMORAK_SOURCE_DIR) + "/tests/demo_map/pinned_minute_hashes.h";
    std::string out =
        "// The pinned minute's reference run (pinned_minute_test.cpp), as that test\n"
        "// writes it with BELMORAK_REGENERATE_PINNED=1.\n"
        "#pragma once\n#include <cstdint>\n\n";
    out += "constexpr int MINUTE_FRAMES = " + std::to_string(frames.size()) + ";\n\n";
    out += "// The world's hash after every frame: its lowest 16 bits as four hex digits.\n";
    out += "constexpr char MINUTE_DIGESTS[] =\n";
    for (size_t i = 0; i < frames.size(); i += 20) {
        out += "    \"";
        for (size_t j = i; j < i + 20 && j < frames.size(); ++j) out += digest(frames[j]);
        out += "\"";
        out += i + 20 < frames.size() ? "\n" : ";\n\n";
    }
    out += "// The whole hash after every 500th frame and the last.\n";
    out += "constexpr uint64_t MINUTE_CHECKPOINTS[] = {\n";
    // Three to a line, as clang-format lays them out.
    int on_line = 0;
    for (size_t i = 499; i < frames.size(); i += 500) {
        out += (on_line == 0 ? "    " : " ") + hex(frames[i]) + ",";
        if (++on_line == 3) out += "\n", on_line = 0;
    }
    if (on_line != 0) out += "\n";
    out += "};\n";
    out += "constexpr uint64_t MINUTE_LAST = " + hex(frames.back()) + ";\n\n";
    out += "// The quick save written at the minute's end.\n";
    out += "constexpr uint64_t QUICKSAVE_DAT = " + hex(dat) + ";\n";
    out += "constexpr uint64_t QUICKSAVE_PAK = " + hex(pak) + ";\n";
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr) << file;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
    std::printf("Wrote %s\n", file.c_str());
}

// [SECTION] the test

// What the script makes happen, so that a remade reference still pins a
// minute in which the player walks, jumps and flies, and bullets, rockets, a
// guided missile and a grenade are in the air.
struct Seen {
    int walked = 0, jumped = 0, bullets = 0, rockets = 0, guided = 0, grenades = 0, flew = 0;
};

TEST(PinnedMinute, TheDemoMapPlaysTheSameMinuteToTheBit) {
    // The shipped game in a folder of its own, so that the quick save does not
    // land in the build's "save".
    test_support::TempFolder own;
    ASSERT_FALSE(own.path.empty());
    const std::string build = std::string(BELMORAK_BUILD_DIR) + "/";
    for (const char* folder : {"grafa", "dzwieki", "ozdobki", "tereny"})
        std::filesystem::create_directory_symlink(build + folder, own.path + folder);
    std::filesystem::copy(build + "mapy", own.path + "mapy");
    pf::HeadlessConfig config;
    config.base_folder = own.path;
    config.random_seed = 2026;
    GameHarness game(config);
    ASSERT_TRUE(game.started());

    std::vector<uint64_t> hashes;
    Seen seen;
    for (int frame = 0; frame < FRAMES; ++frame) {
        script_before(frame);
        ASSERT_TRUE(game.frame()) << "the game ended in frame " << frame;
        hashes.push_back(world_hash());
        for (const SoldierRecord& s : soldier_list) {
            if (s.name != player_name) continue;
            seen.walked += s.pose == 1 || s.pose == 2;
            seen.jumped += s.pose == 4;
        }
        for (const HelicopterRecord& h : helicopter_list) seen.flew += h.pilot_name == player_name;
        seen.bullets += count_list(bullet_list) > 0;
        seen.rockets += count_list(rocket_list) > 0;
        seen.guided += count_list(guided_missile_list) > 0;
        seen.grenades += count_list(grenade_list) > 0;
    }
    const std::string dat = test_support::read_host_file(own.path + "save/quicksave.dat");
    const std::string pak = test_support::read_host_file(own.path + "save/quicksave.pak");
    EXPECT_FALSE(dat.empty());
    EXPECT_FALSE(pak.empty());
    EXPECT_GT(seen.walked, 0);
    EXPECT_GT(seen.jumped, 0);
    EXPECT_GT(seen.flew, 0);
    EXPECT_GT(seen.bullets, 0);
    EXPECT_GT(seen.rockets, 0);
    EXPECT_GT(seen.guided, 0);
    EXPECT_GT(seen.grenades, 0);
    if (std::getenv("BELMORAK_REGENERATE_PINNED") != nullptr) {
        write_reference(hashes, bytes_hash(dat), bytes_hash(pak));
        return;
    }

    // The first frame whose digest differs is the first whose world does.
    ASSERT_EQ(MINUTE_FRAMES, FRAMES) << "the reference is of a minute of another length";
    const std::string digests = MINUTE_DIGESTS;
    ASSERT_EQ(digests.size(), size_t(4 * FRAMES));
    for (int frame = 0; frame < FRAMES; ++frame)
        ASSERT_EQ(digest(hashes[frame]), digests.substr(size_t(4 * frame), 4))
            << "the world differs first after frame " << frame << " (the script's count, from 0)"
            << "; a change meant to alter play remakes the reference (see the file's top)";
    for (size_t i = 0; i < std::size(MINUTE_CHECKPOINTS); ++i)
        ASSERT_EQ(hex(hashes[499 + 500 * i]), hex(MINUTE_CHECKPOINTS[i]))
            << "the world differs after one of the 500 frames up to frame " << 499 + 500 * i;
    EXPECT_EQ(hex(hashes.back()), hex(MINUTE_LAST)) << "the world after the last frame";
    EXPECT_EQ(hex(bytes_hash(dat)), hex(QUICKSAVE_DAT)) << "the quick save's text file";
    EXPECT_EQ(hex(bytes_hash(pak)), hex(QUICKSAVE_PAK)) << "the quick save's pack";
}

}  // namespace
