// The bullet pass the game's way (grids over the triangles, the pieces and
// the soldiers, solid masks, the answers remembered for bullets at rest)
// must leave exactly the world the plain way leaves: every bullet's place,
// speed and team, every soldier's health, the lists' current elements and
// the random numbers drawn, frame after frame, while the terrain, the
// soldiers and the bullets change between frames as a game changes them.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "platform/clock.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/projectiles/bullet_pass.h"
#include "simulation/search_methods.h"

#include "tests/simulation/bullet_world.h"
#include "tests/simulation/random_pieces.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/graphics_fixture.h"

#include "tools/worldgen/soldier_hash.h"

namespace {

using worldgen::mix;

constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
constexpr float INF_F = std::numeric_limits<float>::infinity();
constexpr int IDS = 30;
constexpr int FRAMES = 60;

struct WorldShape {
    const char* name;
    unsigned seed;
    float width, height;
    int triangles, pieces, soldiers, bullets;
    bool odd;  // records no map holds: not finite, far away, huge
};

void PrintTo(const WorldShape& w, std::ostream* os) {
    *os << w.name;
}

// The point probe: 1 x 1 to 3 x 3, solid or with holes.
void make_random_point_probe(RandomPieces& r) {
    const int w = r.pick(1, 3), h = r.pick(1, 3);
    std::vector<uint32_t> colours(size_t(w * h));
    for (uint32_t& c : colours) c = r.pick(0, 3) == 0 ? COLOUR_KEY_MAGENTA : 0x202020;
    colours[0] = 0x202020;
    test_support::make_sprite(SPRITE_PROBE_POINT, w, h, colours);
    pf::set_sprite_transparent_colour(SPRITE_PROBE_POINT, COLOUR_KEY_MAGENTA);
}

float odd_value(RandomPieces& r) {
    const float values[] = {NAN_F, INF_F, -INF_F, 3.0e9f, -5.0e9f, 1.0e20f, 2147483520.0f};
    return values[r.pick(0, 6)];
}

void add_random_triangle(RandomPieces& r, const WorldShape& w) {
    const float x = r.coordinate(-200, w.width + 200), y = r.coordinate(-200, w.height + 200);
    const int kind = r.pick(0, 29);
    float c[6];
    if (kind <= 10) {  // small
        for (int i = 0; i < 6; i += 2)
            c[i] = x + r.coordinate(-80, 80), c[i + 1] = y + r.coordinate(-80, 80);
    } else if (kind <= 16) {  // a few pixels, where the rounding decides
        for (int i = 0; i < 6; i += 2)
            c[i] = x + r.coordinate(-3, 3), c[i + 1] = y + r.coordinate(-3, 3);
    } else if (kind == 17) {  // reaching over many cells
        for (int i = 0; i < 6; i += 2)
            c[i] = x + r.coordinate(-3000, 3000), c[i + 1] = y + r.coordinate(-1500, 1500);
    } else if (kind <= 21) {  // an upright and a level side
        const float dx = r.coordinate(-150, 150), dy = r.coordinate(-150, 150);
        c[0] = x, c[1] = y, c[2] = x, c[3] = y + dy, c[4] = x + dx, c[5] = y + dy;
    } else if (kind <= 25) {  // a sliver
        const float dx = r.coordinate(-300, 300), dy = r.coordinate(-300, 300);
        c[0] = x, c[1] = y, c[2] = x + dx, c[3] = y + dy;
        c[4] = x + dx / 2 + r.coordinate(-1, 1), c[5] = y + dy / 2 + r.coordinate(-1, 1);
    } else {  // whole pixels, shared corners with a neighbour likely
        for (int i = 0; i < 6; i += 2)
            c[i] = std::round(x / 20 + float(r.pick(-3, 3))) * 20,
            c[i + 1] = std::round(y / 20 + float(r.pick(-3, 3))) * 20;
    }
    if (w.odd && r.pick(0, 25) == 0) c[r.pick(0, 5)] = odd_value(r);
    add_triangle(c[0], c[1], c[2], c[3], c[4], c[5], r.pick(0, 10));
}

void place_soldier(RandomPieces& r, const WorldShape& w, SoldierRecord& s) {
    s.x = r.coordinate(-50, w.width), s.y = r.coordinate(-50, w.height);
    if (w.odd && r.pick(0, 40) == 0) (r.pick(0, 1) ? s.x : s.y) = odd_value(r);
}

void add_random_soldier(RandomPieces& r, const WorldShape& w) {
    SoldierRecord& s = add_soldier(0, 0, "", r.pick(0, 3));
    place_soldier(r, w, s);
    s.health = int8_t(r.pick(-128, 127));
}

void add_random_bullet(RandomPieces& r, const WorldShape& w) {
    const int kind = r.pick(0, 19);
    float x = r.coordinate(-150, w.width + 150), y = r.coordinate(-150, w.height + 150);
    const int soldiers = count_list(soldier_list);
    if (kind <= 9 && soldiers > 0) {  // at a soldier, to hit or just miss him
        const SoldierRecord* s = select_element(soldier_list, r.pick(0, soldiers - 1));
        x = s->x + r.coordinate(-5, 30), y = s->y + r.coordinate(-5, 37);
    }
    float vx, vy;
    if (kind <= 9) {  // a shot: 20 pixels a frame plus the shooter's fall
        const float a = r.uniform(0, 6.2831853f);
        vx = 20 * std::cos(a), vy = 20 * std::sin(a) + r.coordinate(-6, 6);
    } else if (kind <= 14) {  // at rest, or about to be
        const float rest[] = {0, 0.004f, -0.004f, -0.00036f, 0.01f, -0.0099967f};
        vx = rest[r.pick(0, 5)], vy = rest[r.pick(0, 5)];
    } else if (kind <= 17) {
        vx = r.coordinate(-200, 200), vy = r.coordinate(-200, 200);
    } else {  // slow, and often level or upright
        vx = r.coordinate(-3, 3), vy = r.coordinate(-3, 3);
        if (r.pick(0, 1)) (r.pick(0, 1) ? vx : vy) = 0;
        if (r.pick(0, 1)) vx = std::round(vx), vy = std::round(vy);
    }
    if (w.odd && r.pick(0, 30) == 0) {
        const int which = r.pick(0, 3);
        (which == 0 ? x : which == 1 ? y : which == 2 ? vx : vy) = odd_value(r);
    }
    add_bullet(x, y, vx, vy, r.pick(0, 3) - (r.pick(0, 20) == 0 ? 5 : 0));
}

void build_world(RandomPieces& r, const WorldShape& w) {
    clear_bullet_world();
    clear_list(dormant_soldier_list);
    map_width = w.width, map_height = w.height;
    make_random_point_probe(r);
    for (int id = 1; id <= IDS; ++id) r.make_ground_image(id);
    for (int i = 0; i < w.pieces; ++i) r.add_piece(IDS, -100, -100, w.width, w.height);
    if (w.odd) r.add_odd_pieces();
    for (int i = 0; i < w.triangles; ++i) add_random_triangle(r, w);
    for (int i = 0; i < w.soldiers; ++i) add_random_soldier(r, w);
    for (int i = 0; i < w.bullets; ++i) add_random_bullet(r, w);
}

// What a game changes between two bullet passes.
void change_world(RandomPieces& r, const WorldShape& w) {
    for (int c = r.pick(0, 3); c > 0; --c) r.change_something(IDS, -100, -100, w.width, w.height);
    const int triangles = count_list(triangle_list);
    const int kind = r.pick(0, 5);
    if (kind == 0 && triangles > 0) {
        TriangleRecord* t = select_element(triangle_list, r.pick(0, triangles - 1));
        const float dx = r.coordinate(-20, 20), dy = r.coordinate(-20, 20);
        t->x1 += dx, t->x2 += dx, t->x3 += dx, t->y1 += dy, t->y2 += dy, t->y3 += dy;
        note_edit(triangle_list);  // as the editor counts its moves
    } else if (kind == 1) {
        add_random_triangle(r, w);
    } else if (kind == 2 && triangles > 0) {
        select_element(triangle_list, r.pick(0, triangles - 1));
        delete_element(triangle_list);
    }
    const int soldiers = count_list(soldier_list);
    for (int c = r.pick(0, 10); c > 0 && soldiers > 0; --c) {
        SoldierRecord* s = select_element(soldier_list, r.pick(0, soldiers - 1));
        if (r.pick(0, 4) == 0)
            place_soldier(r, w, *s);
        else
            s->x += float(r.pick(-1, 1)), s->y += r.coordinate(-6, 6);
    }
    if (r.pick(0, 10) == 0 && soldiers > 0) {
        select_element(soldier_list, r.pick(0, soldiers - 1));
        delete_element(soldier_list);
    }
    for (int c = r.pick(0, 12); c > 0; --c) add_random_bullet(r, w);
    // Other passes leave other elements current.
    select_element(triangle_list, r.pick(-1, count_list(triangle_list)));
    select_element(terrain_piece_list, r.pick(-1, count_list(terrain_piece_list)));
    select_element(soldier_list, r.pick(-1, count_list(soldier_list)));
    select_element(bullet_list, r.pick(-1, count_list(bullet_list)));
}

uint64_t world_hash() {
    uint64_t h = worldgen::HASH_START;
    for (const BulletRecord& b : bullet_list)
        h = mix(mix(mix(mix(mix(h, b.x), b.y), b.vx), b.vy), float(b.team));
    for (const SoldierRecord& s : soldier_list) h = mix(h, float(s.health));
    h = mix(h, float(list_index(bullet_list)));
    h = mix(h, float(list_index(triangle_list)));
    h = mix(h, float(list_index(terrain_piece_list)));
    return mix(h, float(list_index(soldier_list)));
}

struct Outcome {
    std::vector<uint64_t> hashes;
    int32_t next_random = 0;
    // How much the run exercised: bullets passed and removed, soldiers whose
    // health changed, bullets (nearly) at rest.
    int64_t bullets_seen = 0, bullets_removed = 0, wounds = 0, at_rest = 0;
};

Outcome run_frames(const WorldShape& w, SearchMethod method) {
    RandomPieces r(w.seed);
    build_world(r, w);
    pf::seed_random(w.seed * 7 + 1);
    set_search_methods({.bullets = method});
    Outcome run;
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (frame > 0) change_world(r, w);
        const int before = count_list(bullet_list);
        std::vector<int8_t> health;
        for (const SoldierRecord& s : soldier_list) health.push_back(s.health);
        for (const BulletRecord& b : bullet_list)
            run.at_rest += std::abs(b.vx) < 0.02f && std::abs(b.vy) < 0.02f;
        update_bullets();
        size_t i = 0;
        for (const SoldierRecord& s : soldier_list) run.wounds += s.health != health[i++];
        run.bullets_seen += before;
        run.bullets_removed += before - count_list(bullet_list);
        run.hashes.push_back(world_hash());
    }
    run.next_random = pf::random(1000000);
    set_search_methods({.bullets = SearchMethod::Game});
    return run;
}

class BulletEquivalence : public ::testing::TestWithParam<WorldShape> {
  protected:
    void SetUp() override { ASSERT_TRUE(game.started()); }
    void TearDown() override { set_search_methods({.bullets = SearchMethod::Game}); }
    GameHarness game;
};

TEST_P(BulletEquivalence, TheGridsGiveThePlainWorldFrameByFrame) {
    const WorldShape& w = GetParam();
    const Outcome plain = run_frames(w, SearchMethod::Plain);
    const Outcome indexed = run_frames(w, SearchMethod::Game);
    ASSERT_EQ(indexed.hashes.size(), plain.hashes.size());
    for (size_t f = 0; f < plain.hashes.size(); ++f)
        ASSERT_EQ(indexed.hashes[f], plain.hashes[f]) << "frame " << f;
    EXPECT_EQ(indexed.next_random, plain.next_random);
    // The worlds exercised hits of every kind, and bullets at rest.
    // (A wound may take nothing, and several may sum to nothing in int8.)
    EXPECT_GT(plain.bullets_removed, plain.bullets_seen / 20);
    EXPECT_LT(plain.bullets_removed, plain.bullets_seen);
    EXPECT_GT(plain.wounds, FRAMES / 2);
    EXPECT_GT(plain.at_rest, FRAMES * 3);
}

INSTANTIATE_TEST_SUITE_P(
    RandomWorlds, BulletEquivalence,
    ::testing::Values(WorldShape{"Plain", 11, 3000, 1500, 200, 80, 150, 300, false},
                      WorldShape{"Odd", 12, 3000, 1500, 200, 80, 150, 300, true},
                      WorldShape{"Crowded", 13, 800, 600, 300, 120, 300, 400, true},
                      WorldShape{"Wide", 14, 20000, 1000, 400, 60, 200, 300, true},
                      WorldShape{"Small", 15, 400, 300, 150, 10, 100, 600, false}),
    [](const ::testing::TestParamInfo<WorldShape>& info) { return std::string(info.param.name); });

}  // namespace
