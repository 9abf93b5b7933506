/*
 * Builds a seeded world for the helicopter pass and hashes what it holds afterwards.
 * make_helicopter_field clears the lists and lays the ground band. It then draws the helicopters
 * and places each bullet and rocket beside a randomly picked helicopter, all from one generator,
 * so the order of draws fixes the world for a seed. helicopter_field_hash reads the same lists
 * back, including the smoke list, which is left empty here.
 */
#include "tools/worldgen/helicopter_field.h"

#include <cmath>
#include <random>

#include "core/world.h"

#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/soldier_hash.h"

namespace worldgen {

namespace {

const char* const MODELS[] = {"cobra", "huey", "Schweizer", "Cobra"};

}  // namespace

void make_helicopter_field(uint64_t seed, const HelicopterFieldSize& size) {
    std::mt19937_64 rng(seed);
    clear_list(helicopter_list);
    clear_list(bullet_list);
    clear_list(rocket_list);
    clear_list(smoke_list);
    clear_list(triangle_list);
    const float width = float(size.ground_columns) * 100;
    // Rows 0, 3, 6 and so on are material 7 and the rest are 1. The upper rows of pond columns
    // keep their water materials instead.
    add_ground_band(size.ground_columns, 100, 25, [](int, int r) { return r % 3 == 0 ? 7 : 1; });
    // along stops 256 short of the width, and the code below treats h.x + 128 as a helicopter's
    // middle.
    std::uniform_real_distribution<float> along(0, width - 256), above(150, 500), tilt(-25, 25),
        speed(-3, 3), near(-160, 160);
    std::uniform_int_distribution<int> team(0, 3), model(0, 9), health(5, 100), passengers(-1, 12),
        coin(0, 1);
    for (int i = 0; i < size.helicopters; ++i) {
        HelicopterRecord& h = *add_element(helicopter_list);
        h.x = std::round(along(rng));
        // The surface is sampled under x + 128, and y is rounded to a whole pixel 150 to 500
        // pixels above it.
        h.y = std::round(wavy_surface(h.x + 128) - above(rng));
        const int m = model(rng);
        // An m of 0 to 2 keeps its entry, and 3 to 8 fold by m % 3 (7 gives "huey"). Only m = 9
        // picks the fourth entry, one draw in ten.
        h.model = MODELS[m < 3 ? m : (m == 9 ? 3 : m % 3)];
        // About half the helicopters stand level, and the rest tilt by up to 25 either way.
        h.tilt = coin(rng) ? 0.0f : tilt(rng);
        h.facing_left = int8_t(coin(rng));
        h.team = int8_t(team(rng));
        h.health = int8_t(health(rng));
        h.horizontal_speed = speed(rng);
        h.vertical_speed = speed(rng);
        h.passengers = int8_t(passengers(rng));
        h.pilot_name = "Pusty";
        h.has_target = int8_t(coin(rng));
        h.aim_x = along(rng);
        h.aim_y = above(rng);
    }
    // Each bullet and rocket is placed beside a helicopter picked by index from those just added.
    std::uniform_int_distribution<int> which(0, size.helicopters - 1);
    const auto near_a_helicopter = [&](float& x, float& y) {
        const HelicopterRecord& h = *select_element(helicopter_list, which(rng));
        // The point lands within 160 pixels sideways and about 53 pixels up or down of (h.x + 128,
        // h.y + 128), rounded to whole pixels.
        x = std::round(h.x + 128 + near(rng));
        y = std::round(h.y + 128 + near(rng) / 3);
    };
    for (int i = 0; i < size.bullets; ++i) {
        BulletRecord& b = *add_element(bullet_list);
        near_a_helicopter(b.x, b.y);
        b.team = int8_t(team(rng));
    }
    for (int i = 0; i < size.rockets; ++i) {
        RocketRecord& r = *add_element(rocket_list);
        near_a_helicopter(r.x, r.y);
        r.team = int8_t(team(rng));
    }
    map_width = width;
    // The ground's lowest edge is at most 1880 + 25 * 40 = 2880, so it fits within this height.
    map_height = 3000;
}

uint64_t helicopter_field_hash() {
    uint64_t hash = HASH_START;
    for (const HelicopterRecord& h : helicopter_list) {
        // Each value goes in as its float bit pattern; health is converted to a float first.
        for (float v : {h.x, h.y, h.vertical_speed, h.horizontal_speed, h.tilt, float(h.health),
                        h.gun_x, h.gun_y, h.gun_angle})
            hash = mix(hash, v);
    }
    for (const BulletRecord& b : bullet_list) {
        hash = mix(hash, b.x);
        hash = mix(hash, b.y);
    }
    for (const RocketRecord& r : rocket_list) {
        hash = mix(hash, r.x);
        hash = mix(hash, r.y);
    }
    for (const SmokeRecord& s : smoke_list) {
        hash = mix(hash, s.x);
        hash = mix(hash, s.y);
        hash = mix(hash, float(s.life));
    }
    // The bullet count and the triangle list's index go in last, so a change in either shows even
    // where the mixed coordinates match.
    hash = mix(hash, float(count_list(bullet_list)));
    return mix(hash, float(triangle_list.index()));
}

}  // namespace worldgen
