// The blood drops, corpses, grenades, rockets, guided missiles, packages and
// mounted guns ask which of their points lie inside a triangle through the
// triangle grid; they must get exactly what the plain walk over every
// triangle gives, and leave the list where the walk leaves it. Compared on
// random worlds built to hit the boundaries: whole, half and quarter pixels,
// points on corners and sides, slivers, corners on one line, huge triangles,
// water, corners that no int32 holds or that are no number, and far-off
// coordinates; then whole passes of all of them run both ways.
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "platform/clock.h"

#include "core/records.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"

#include "tests/simulation/effects_world.h"
#include "tests/simulation/projectile_world.h"
#include "tests/simulation/random_triangles.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/rocket_builder.h"

#include "tools/worldgen/soldier_hash.h"

namespace {

using worldgen::mix;

struct Shape {
    const char* name;
    float centre;  // far from the origin for the rounding of large values
    float spread;
    int triangles;
};

const Shape SHAPES[] = {
    {"crowded", 0, 400, 300},
    {"wide", 0, 3000, 600},
    {"far away", 1.0e6f, 1500, 300},
};

// Each a chance in eleven.
using enum TriangleKind;
const TriangleKind TRIANGLE_KINDS[] = {
    Huge,  FewPixels, FewPixels, CornersOnALine, Thin, LevelAndUprightSides, CornerBeyondInt32,
    Plain, Plain,     Plain,     Plain};

class RandomWorld : public RandomTriangles {
  public:
    RandomWorld(const Shape& shape, unsigned seed)
        : RandomTriangles(shape.centre, seed), shape_(shape) {}

    void build_triangles() {
        clear_list(triangle_list);
        add_triangles(shape_.triangles, shape_.spread, shape_.spread, TRIANGLE_KINDS);
    }

    // Mostly near a corner of a triangle, on it, or on a side's middle.
    void point(float& x, float& y) {
        const int kind = pick(0, 9);
        if (kind < 6 && count_list(triangle_list) > 0) {
            const TriangleRecord& t =
                *select_element(triangle_list, pick(0, count_list(triangle_list) - 1));
            const float xs[] = {t.x1, t.x2, t.x3}, ys[] = {t.y1, t.y2, t.y3};
            const int a = pick(0, 2), b = (a + 1) % 3;
            x = kind < 3 ? xs[a] : (xs[a] + xs[b]) / 2;
            y = kind < 3 ? ys[a] : (ys[a] + ys[b]) / 2;
            x += float(pick(-2, 2)) / 2, y += float(pick(-2, 2)) / 2;
            return;
        }
        x = coordinate(shape_.spread);
        y = coordinate(shape_.spread);
        if (kind == 9) (pick(0, 1) ? x : y) = odd();
    }

  private:
    const Shape& shape_;
};

class TrianglePointEquivalence : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.started()); }
    void TearDown() override {
        set_search_methods({.triangle_points = SearchMethod::Game});
        clear_effects_world();
        clear_list(triangle_list);
    }
    GameHarness game;
};

struct Asked {
    std::vector<TrianglePoint> points;
    int32_t current;
};

Asked ask(SearchMethod method, std::vector<TrianglePoint> points, TriangleCorners corners,
          TriangleMaterials materials) {
    set_search_methods({.triangle_points = method});
    reset_list(triangle_list);
    find_points_in_triangles(points.data(), int(points.size()), corners, materials);
    return {points, triangle_list.index()};
}

TEST_F(TrianglePointEquivalence, TheGridGivesThePlainWalksFlagsOnRandomWorlds) {
    const TriangleCorners CORNERS[] = {TriangleCorners::Wrapped, TriangleCorners::InInt32};
    const TriangleMaterials MATERIALS[] = {TriangleMaterials::All, TriangleMaterials::Solid};
    int inside = 0, points = 0;
    for (const Shape& shape : SHAPES)
        for (unsigned seed = 1; seed <= 4; ++seed) {
            RandomWorld world(shape, seed);
            world.build_triangles();
            prepare_triangle_points();
            for (int i = 0; i < 300; ++i) {
                // One to four points near each other, as a projectile's are.
                std::vector<TrianglePoint> asked(size_t(world.pick(1, 4)));
                float x = 0, y = 0;
                world.point(x, y);
                for (TrianglePoint& p : asked) {
                    const float px = x + float(world.pick(0, 13)),
                                py = y + float(world.pick(0, 13));
                    p.valid =
                        rounded_int32(px, p.x) && rounded_int32(py, p.y) && world.pick(0, 9) != 0;
                }
                const TriangleCorners corners = CORNERS[world.pick(0, 1)];
                const TriangleMaterials materials = MATERIALS[world.pick(0, 1)];
                const Asked plain = ask(SearchMethod::Plain, asked, corners, materials);
                const Asked indexed = ask(SearchMethod::Game, asked, corners, materials);
                ASSERT_EQ(indexed.current, plain.current);
                for (size_t k = 0; k < asked.size(); ++k, ++points) {
                    ASSERT_EQ(indexed.points[k].inside, plain.points[k].inside)
                        << shape.name << " seed " << seed << " at " << asked[k].x << ", "
                        << asked[k].y;
                    inside += plain.points[k].inside;
                }
            }
        }
    // Both answers came up often.
    EXPECT_GT(inside, points / 10);
    EXPECT_LT(inside, points * 9 / 10);
}

// Blood drops falling, corpses lying and bleeding, grenades, rockets and
// guided missiles flying, packages and mounted guns falling among the
// triangles, some passes of each: the same lists, draws and current triangle.
uint64_t run_passes(const Shape& shape, unsigned seed, SearchMethod method) {
    clear_projectile_world();
    clear_effects_world();
    simulation_running = 1;
    RandomWorld world(shape, seed);
    world.build_triangles();
    for (int i = 0; i < 60; ++i) {
        float x = 0, y = 0;
        world.point(x, y);
        const float heading = float(world.pick(0, 359));
        add_drop(x, y - 3, heading, float(world.pick(0, 8)) / 2);
        switch (i % 6) {
            case 0:
                add_corpse(x - 23, y - 9, 1 + i % 10, world.pick(0, 200));
                break;
            case 1:
                add_grenade(x, y - 4, 90 + heading, float(world.pick(0, 5)));
                break;
            case 2:
                add_rocket({.x = x - 7,
                            .y = y - 7,
                            .angle = heading,
                            .flies_right = world.pick(0, 1),
                            .team = 1});
                break;
            case 3: {
                GuidedMissileRecord* m = add_element(guided_missile_list);
                m->x = x - 7, m->y = y - 7, m->heading = heading, m->team = int8_t(i % 4);
                break;
            }
            case 4:
                add_pickup(x - 8, y - 20).kind = int8_t(world.pick(0, 2));
                break;
            default: {
                MountedGunRecord* g = add_element(mounted_gun_list);
                g->x = x - 32, g->y = y - 40, g->tilt = float(world.pick(-30, 30));
                break;
            }
        }
    }
    set_search_methods({.triangle_points = method});
    pf::seed_random(seed);
    uint64_t hash = worldgen::HASH_START;
    for (int frame = 0; frame < 6; ++frame) {
        update_mounted_guns();
        update_rockets();
        update_grenades();
        update_guided_missiles();
        update_blood();
        update_corpses();
        update_pickups();
        for (const BloodDropRecord& d : blood_list) hash = mix(mix(hash, d.x), d.y);
        for (const CorpseRecord& c : corpse_list) hash = mix(mix(hash, c.y), float(c.age));
        for (const GrenadeRecord& g : grenade_list) hash = mix(mix(mix(hash, g.x), g.y), g.fall);
        for (const RocketRecord& r : rocket_list) hash = mix(mix(hash, r.x), r.y);
        for (const GuidedMissileRecord& m : guided_missile_list) hash = mix(mix(hash, m.x), m.y);
        for (const PickupRecord& p : pickup_list) hash = mix(mix(hash, p.x), p.y);
        for (const MountedGunRecord& g : mounted_gun_list) hash = mix(mix(hash, g.y), g.tilt);
        for (const ExplosionRecord& e : explosion_list) hash = mix(mix(hash, e.x), e.y);
        for (int32_t n :
             {count_list(blood_list), count_list(grenade_list), count_list(rocket_list),
              count_list(guided_missile_list), count_list(pickup_list), triangle_list.index()})
            hash = mix(hash, float(n));
    }
    return mix(hash, float(pf::random(1 << 20)));
}

TEST_F(TrianglePointEquivalence, ThePassesLeaveThePlainWalksWorld) {
    for (const Shape& shape : SHAPES)
        for (unsigned seed = 1; seed <= 3; ++seed)
            ASSERT_EQ(run_passes(shape, seed, SearchMethod::Game),
                      run_passes(shape, seed, SearchMethod::Plain))
                << shape.name << " seed " << seed;
}

}  // namespace
