/*
 * Sets up armed soldiers for the weapons tests and drives the weapons step frame by frame. The
 * fixture clears the soldier and projectile lists, then armed_soldier places a soldier with full
 * ammunition and puts the viewer point on him. weapons_frame and hold_fire read the bullets that
 * each frame adds. bullet_heading and heading_difference turn bullet speeds into compass degrees
 * that can be compared. load_weapon_sounds writes a generated tone to disk and loads it under
 * every gun and launcher sound number.
 */
#include "tests/simulation/weapons_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "platform/sound.h"

#include "core/sounds.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/soldier_world.h"

void WeaponsTest::SetUp() {
    ASSERT_TRUE(game.started());
    clear_soldier_world();
    clear_list(bullet_list);
    clear_list(grenade_list);
    clear_list(guided_missile_list);
    snow_enabled = 0;
    // Sound is on so that shots record their sounds; a test that needs it off sets it again.
    sound_enabled = 1;
}

SoldierRecord& armed_soldier(int weapon) {
    SoldierRecord& s = add_soldier(500, 500, "Strzelec", 3);
    s.has_rifle = s.has_machine_gun = s.has_shotgun = s.has_pistol = 1;
    s.rockets = s.guided_missiles = s.grenades = 10;
    s.weapon = int8_t(weapon);
    s.weapon_ready = 100;
    s.reload_timer = 1000;
    s.aim_x = 900;
    s.aim_y = s.y + 26;
    viewer_x = int32_t(s.x) + 12;
    viewer_y = int32_t(s.y) + 16;
    return s;
}

void weapons_frame(SoldierRecord& soldier, bool fire, bool select, int weapon) {
    // The selection request is cleared every frame, so a switch asked for in an earlier frame is
    // not repeated.
    request_select = 0;
    request_fire = fire ? 1 : 0;
    if (select) {
        request_select = 1;
        request_weapon = weapon;
    }
    run_soldier_weapons(soldier);
}

std::vector<ShotFrame> hold_fire(SoldierRecord& soldier, int frame_count) {
    std::vector<ShotFrame> shots;
    for (int frame = 1; frame <= frame_count; ++frame) {
        // Bullets stay in the list across frames, so the frame's shots are the growth in the
        // count; frames that add none are left out.
        const int before = count_list(bullet_list);
        weapons_frame(soldier, true);
        const int added = count_list(bullet_list) - before;
        if (added > 0) shots.push_back({frame, added});
    }
    return shots;
}

double bullet_heading(const BulletRecord& bullet, float shooter_fall) {
    // The y term is negated because screen y grows downward: vx 20, vy 0 gives atan2(20, 0), which
    // is 90 (right), and vx 0, vy -20 gives 0 (up).
    const double dx = bullet.vx, dy = double(bullet.vy) - shooter_fall;
    double heading = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    // atan2 returns -180 to 180, so a heading of -90 becomes 270.
    if (heading < 0) heading += 360.0;
    return heading;
}

std::vector<BulletRecord> bullets() {
    std::vector<BulletRecord> all;
    for (const BulletRecord& b : bullet_list) all.push_back(b);
    return all;
}

double heading_difference(double a, double b) {
    // With a = 10 and b = 350, fmod gives -340, and adding 360 gives 20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

namespace {

// A one-second 16-bit mono tone as a WAV file.
std::string tone_wav() {
    const uint32_t rate = 22050, samples = rate;
    auto u32 = [](uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s.push_back(char(v >> (8 * i)));
        return s;
    };
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string data;
    for (uint32_t i = 0; i < samples; ++i)
        data += u16(uint16_t(int16_t(8000 * std::sin(i * 2 * std::numbers::pi * 440 / rate))));
    // The RIFF size is the data size plus 36 header bytes; the byte rate is rate * 2 and the block
    // align is 2, for 16-bit mono.
    return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) +
           data;
}

}  // namespace

bool load_weapon_sounds(const GameHarness& game) {
    std::filesystem::create_directories(game.path("dzwieki"));
    std::ofstream(game.path("dzwieki/ton.wav"), std::ios::binary) << tone_wav();
    // Returns false at the first sound that fails to load.
    for (int n : {SOUND_LAUNCH, SOUND_PISTOL, SOUND_MACHINE_GUN, SOUND_RIFLE, SOUND_SHOTGUN})
        if (!pf::load_sound(n, "dzwieki\\ton.wav")) return false;
    return true;
}
